// One entry of an authored reward table: an item, or with a currency set, that many of the currency.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>

namespace Items::Data {

struct ItemWithCount {
    ItemTypeAndLevel item;
    Shop::Data::EnumCurrencyType currency = Shop::Data::EnumCurrencyType::None;
    int32_t count = 0;

    // The entry pays count of its currency instead of an item.
    bool IsCurrency() const { return currency != Shop::Data::EnumCurrencyType::None; }

    template <class V> void Fields(V& v) {
        v("item", item);
        v("currency", currency);
        v("count", count);
    }
};

} // namespace Items::Data
