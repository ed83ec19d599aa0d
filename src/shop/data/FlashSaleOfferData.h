// One flash-sale offer or daily-deal slot: the item, its prices and discounts, the purchases left and when
// it was last bought (ticks). The all-zero value without a pack id means no offer. Two values are equal when
// every field is (the pack id as text).
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <string>

namespace Shop::Data {

struct FlashSaleOfferData {
    Items::Data::ItemTypeAndLevel item;
    int32_t costInCoins = 0;
    int32_t discountForCoins = 0;
    int32_t costInEmeralds = 0;
    int32_t discountForEmeralds = 0;
    // Flash sales start at 2: the next purchase is for coins at 2, for emeralds at 1; 0 is sold out.
    int32_t itemsCount = 0;
    std::string packId;
    int64_t boughtTicks = 0;

    friend bool operator==(const FlashSaleOfferData&, const FlashSaleOfferData&) = default;

    template <class V> void Fields(V& v) {
        v("item", item);
        v("costInCoins", costInCoins);
        v("discountForCoins", discountForCoins);
        v("costInEmeralds", costInEmeralds);
        v("discountForEmeralds", discountForEmeralds);
        v("itemsCount", itemsCount);
        v("packId", packId);
        v("boughtTicks", boughtTicks);
    }
};

} // namespace Shop::Data
