// What the purchases keep in the saved game: the product records and the payer statistics (prices in
// whole US dollars; the last purchase in UTC ticks).
#pragma once

#include "shop/purchases/ProductLocalData.h"

#include <cstdint>
#include <vector>

namespace Purchases::Data {

struct PurchasesStoredData {
    std::vector<ProductLocalData> products;
    int32_t purchasesCount = 0;
    float paidTotal = 0.0f;
    float paidMax = 0.0f;
    int64_t lastPurchaseTicks = 0;

    template <class V> void Fields(V& v) {
        v("products", products);
        v("purchasesCount", purchasesCount);
        v("paidTotal", paidTotal);
        v("paidMax", paidMax);
        v("lastPurchaseTicks", lastPurchaseTicks);
    }
};

} // namespace Purchases::Data
