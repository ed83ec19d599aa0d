// One road offered in a dungeon: what blocks it, its price (a board item, or golden tools when the item is
// None), its chance of a daily reward (0 to 1), the steps it is worth and what it pays.
#pragma once

#include "events/dungeons/EnumObstacle.h"
#include "events/dungeons/EnumRoadType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "resources/golden-tools/ToolsAmount.h"

#include <cstdint>
#include <string>

namespace Dungeons::Data {

struct DungeonRoadData {
    std::string dungeonId;
    int32_t roadId = 0;
    EnumRoadType roadType = EnumRoadType::None;
    EnumObstacle obstacle = EnumObstacle::None;
    Items::Data::ItemTypeAndLevel taskItem;
    GoldenTools::Data::ToolsAmount taskToolsAmount;
    float dailyRewardChance = 0.0f;
    int32_t steps = 0;
    int32_t rewardExp = 0;
    int32_t rewardCoins = 0;

    template <class V> void Fields(V& v) {
        v("dungeonId", dungeonId);
        v("roadId", roadId);
        v("roadType", roadType);
        v("obstacle", obstacle);
        v("taskItem", taskItem);
        v("taskToolsAmount", taskToolsAmount);
        v("dailyRewardChance", dailyRewardChance);
        v("steps", steps);
        v("rewardExp", rewardExp);
        v("rewardCoins", rewardCoins);
    }
};

} // namespace Dungeons::Data
