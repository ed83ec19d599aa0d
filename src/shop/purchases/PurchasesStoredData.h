// What the purchases keep in the saved game: the product records, the payer statistics (prices in whole US
// dollars; the last purchase in UTC ticks) and the store transactions already granted, so a purchase the
// store reports again (after a restart, before its confirmation reached the store) is granted only once.
// The save logic stamps the record whenever it changes a field (platform/json/ChangeStamp.h), so the save's
// copy of an unchanged record is neither made nor compared again.
#pragma once

#include "shop/purchases/ProductLocalData.h"

#include "platform/json/ChangeStamp.h"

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
    // Not saved.
    platform::json::ChangeStamp changeStamp;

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
