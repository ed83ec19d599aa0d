// One offer of the Christmas shop: an item for a price in coins or emeralds.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "shop/data/EnumCurrencyType.h"

#include <cstdint>

namespace Xmas::Data {

struct XmasShopFlashSalesOfferData {
    Items::Data::ItemTypeAndLevel item;
    Shop::Data::EnumCurrencyType priceCurrency = Shop::Data::EnumCurrencyType::None;
    uint16_t price = 0;

    template <class V> void Fields(V& v) {
        v("item", item);
        v("priceCurrency", priceCurrency);
        v("price", price);
    }
};

} // namespace Xmas::Data
