// One flash-sale candidate of the shop's settings: the pack it belongs to, the item sold and the player
// levels at which it is offered (levelEnd exclusive; 0 = no upper bound). Written by the table importer.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <string>

namespace Shop::Settings {

struct FlashSalesOfferSettings {
    std::string packId;
    Items::Data::ItemTypeAndLevel item;
    int32_t levelStart = 0;
    int32_t levelEnd = 0;

    template <class V> void Fields(V& v) {
        v("packId", packId);
        v("item", item);
        v("levelStart", levelStart);
        v("levelEnd", levelEnd);
    }
};

} // namespace Shop::Settings
