// The content of a golden room, and whether it still waits to be collected.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <vector>

namespace Dungeons::Data {

struct DungeonRoomRewards {
    int32_t energy = 0;
    int32_t coins = 0;
    std::vector<Items::Data::ItemTypeAndLevel> items;
    bool needToCollect = false;

    template <class V> void Fields(V& v) {
        v("energy", energy);
        v("coins", coins);
        v("items", items);
        v("needToCollect", needToCollect);
    }
};

} // namespace Dungeons::Data
