// What the player has discovered of one item type: how often its generators were emptied and gave items,
// the highest levels seen and known, and how many items of each level were put on a board. One record
// per type that ever appeared, shared between the board's list and the save.
#pragma once

#include "items/data/EnumItemType.h"

#include <cstdint>
#include <vector>

namespace Items::Data {

struct ItemLevelSpawnedTimes {
    ItemLevelSpawnedTimes() = default;
    ItemLevelSpawnedTimes(int32_t level, int32_t times) : level(level), times(times) {}

    int32_t level = 0;
    int32_t times = 0;

    template <class V> void Fields(V& v) {
        v("level", level);
        v("times", times);
    }
};

struct ItemMetaData {
    ItemMetaData() = default;
    explicit ItemMetaData(EnumItemType type) : type(type) {}

    EnumItemType type = EnumItemType::None;
    int32_t openedTimes = 0;
    int32_t storedItemGivenTimes = 0;
    int32_t maxSpawnedLevel = 0;
    // Never below maxSpawnedLevel.
    int32_t maxKnownLevel = 0;
    // Empty until the first item of the type is put on a board.
    std::vector<ItemLevelSpawnedTimes> spawnedTimesByLevels;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("openedTimes", openedTimes);
        v("storedItemGivenTimes", storedItemGivenTimes);
        v("maxSpawnedLevel", maxSpawnedLevel);
        v("maxKnownLevel", maxKnownLevel);
        v("spawnedTimesByLevels", spawnedTimesByLevels);
    }
};

} // namespace Items::Data
