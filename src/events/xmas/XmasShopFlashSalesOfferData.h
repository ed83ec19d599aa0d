// One offer of the Christmas shop: an item for a price in coins or emeralds. Two offers are equal when their
// item, currency and price are; the day's bought set and the save compare them so.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>

namespace Xmas::Data {

struct XmasShopFlashSalesOfferData {
    Items::Data::ItemTypeAndLevel item;
    Shop::Data::EnumCurrencyType priceCurrency = Shop::Data::EnumCurrencyType::None;
    uint16_t price = 0;

    bool operator==(const XmasShopFlashSalesOfferData& other) const {
        return item.level == other.item.level && item.type == other.item.type && priceCurrency == other.priceCurrency &&
               price == other.price;
    }

    template <class V> void Fields(V& v) {
        v("item", item);
        v("priceCurrency", priceCurrency);
        v("price", price);
    }
};

} // namespace Xmas::Data
