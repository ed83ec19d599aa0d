// What the purchases keep in the saved game: the product records, the payer statistics (prices in whole US
// dollars; the last purchase in UTC ticks) and the store transactions already granted, so a purchase the
// store reports again (after a restart, before its confirmation reached the store) is granted only once.
#pragma once

#include "shop/purchases/ProductLocalData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Purchases::Data {

struct PurchasesStoredData {
    std::vector<ProductLocalData> products;
    int32_t purchasesCount = 0;
    float paidTotal = 0.0f;
    float paidMax = 0.0f;
    int64_t lastPurchaseTicks = 0;
    std::vector<std::string> grantedTransactions;

    template <class V> void Fields(V& v) {
        v("products", products);
        v("purchasesCount", purchasesCount);
        v("paidTotal", paidTotal);
        v("paidMax", paidMax);
        v("lastPurchaseTicks", lastPurchaseTicks);
        v("grantedTransactions", grantedTransactions);
    }
};

} // namespace Purchases::Data
