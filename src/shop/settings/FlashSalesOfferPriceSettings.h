// One flash-sale price row: an item's price in coins and in emeralds with the discounts the tile shows.
// Dummy is the shared row of an item without a row of its own.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>

namespace Shop::Settings {

struct FlashSalesOfferPriceSettings {
    Items::Data::ItemTypeAndLevel item;
    int32_t costInCoins = 0;
    int32_t discountForCoins = 0;
    int32_t costInEmeralds = 0;
    int32_t discountForEmeralds = 0;

    // Item None, 5000 coins, no discount, no emerald price.
    static const FlashSalesOfferPriceSettings& Dummy() {
        static const FlashSalesOfferPriceSettings dummy{{}, 5000, 0, 0, 0};
        return dummy;
    }

    template <class V> void Fields(V& v) {
        v("item", item);
        v("costInCoins", costInCoins);
        v("discountForCoins", discountForCoins);
        v("costInEmeralds", costInEmeralds);
        v("discountForEmeralds", discountForEmeralds);
    }
};

} // namespace Shop::Settings
