/*
 * Picks the next road of a given difficulty with its price for the player's level, and rolls the
 * contents of the golden room. Road choice is deterministic: it depends on the configuration, the
 * roads passed and the previous id, and gives null when no road is left. The golden room is
 * random, with independent rolls for energy, coins and each of three stands. Both only build and
 * return new data, leaving it to the caller to store it.
 */
#include "events/dungeons/DungeonRoads.h"

#include "common/RandomHelper.h"

#include <algorithm>

namespace Dungeons::Rules {

using GoldenTools::Data::EnumTool;
using GoldenTools::Data::ToolsAmount;
using Items::Data::ItemTypeAndLevel;

RoadPrice PriceForLevel(const Settings::DungeonPartSettings& part, int32_t playerLevel) {
    const auto pick = [&](const ItemTypeAndLevel& item, const ToolsAmount& tools) {
        // Item and tools fall back to the all-levels price separately, so a level band may set
        // just one of them and the result may carry both; ChooseRoad then settles on one.
        return RoadPrice{item.IsEmpty() ? part.taskLevelsAll : item,
                         tools.tool == EnumTool::None ? part.toolsLevelsAll : tools};
    };
    // Levels below 7 use this band as well; from level 14 on, only the all-levels price applies.
    if (playerLevel <= 11)
        return pick(part.taskLevels_7_11, part.toolsLevels_7_11);
    if (playerLevel <= 13)
        return pick(part.taskLevels_12_13, part.toolsLevels_12_13);
    return {part.taskLevelsAll, part.toolsLevelsAll};
}

std::shared_ptr<Data::DungeonRoadData> ChooseRoad(const Settings::DungeonSettings& dungeon, Data::EnumRoadType type,
                                                  const std::vector<int32_t>& passed, int32_t prevId,
                                                  int32_t playerLevel) {
    std::vector<const Settings::DungeonPartSettings*> candidates;
    for (const Settings::DungeonPartSettings& part : dungeon.dungeonsParts)
        if (part.roadType == type)
            candidates.push_back(&part);
    std::vector<int32_t> above;
    std::vector<int32_t> rest;
    // Roads not yet passed are split around the previous id so that the choice moves forward and
    // then wraps. With ids 1 to 4, road 2 passed and prevId 2, above is {3, 4} and rest is {1}:
    // road 3 is next, and road 1 comes up only once 3 and 4 are passed.
    for (const Settings::DungeonPartSettings* part : candidates) {
        if (std::find(passed.begin(), passed.end(), part->roadPartId) != passed.end())
            continue;
        (part->roadPartId > prevId ? above : rest).push_back(part->roadPartId);
    }
    above.insert(above.end(), rest.begin(), rest.end());
    if (above.empty())
        return nullptr;
    // The id serves as a one-based position among the candidates, so part ids of one type must run
    // from 1 in configuration order. An id outside that range gives null.
    const int32_t position = above.front() - 1;
    if (position < 0 || position >= static_cast<int32_t>(candidates.size()))
        return nullptr;
    const Settings::DungeonPartSettings& chosen = *candidates[static_cast<std::size_t>(position)];
    const RoadPrice price = PriceForLevel(chosen, playerLevel);
    auto road = std::make_shared<Data::DungeonRoadData>();
    road->dungeonId = chosen.dungeonId;
    road->roadId = chosen.roadPartId;
    road->roadType = type;
    road->obstacle = chosen.obstacleType;
    // One price: a road with tools is a tools road.
    const bool tools = price.tools.tool != EnumTool::None;
    road->taskItem = tools ? ItemTypeAndLevel{} : price.item;
    road->taskToolsAmount = tools ? price.tools : ToolsAmount{};
    road->dailyRewardChance = chosen.dailyRewardChance;
    road->steps = chosen.steps;
    road->rewardExp = chosen.rewardExp;
    road->rewardCoins = chosen.rewardCoins;
    return road;
}

namespace {

bool Roll(float percent) {
    // Table chances are percentages while the helper takes a fraction: 25 becomes 0.25.
    return Helpers::RandomHelper::Random(percent / 100.0f);
}

// The chances here are relative weights between quantities, passed on without the division by 100
// that Roll makes.
int32_t PickQuantity(const std::vector<Settings::QuantityChance>& list) {
    std::vector<int32_t> values;
    std::vector<float> weights;
    for (const Settings::QuantityChance& entry : list) {
        values.push_back(entry.quantity);
        weights.push_back(entry.chance);
    }
    return Helpers::RandomHelper::Random(values, weights);
}

} // namespace

Data::DungeonRoomRewards RollGoldenRoom(const Settings::DungeonGoldenRewardSettings& table,
                                        const std::function<bool(const ItemTypeAndLevel&)>& isUnlocked) {
    Data::DungeonRoomRewards room;
    if (Roll(table.energyChance))
        room.energy = PickQuantity(table.energyQuantitiesChances);
    if (Roll(table.coinsChance))
        room.coins = PickQuantity(table.coinsQuantitiesChances);
    const std::pair<float, const std::vector<Settings::ItemChance>*> stands[] = {
        {table.stand1Chance, &table.itemsChancesAtStand1},
        {table.stand2Chance, &table.itemsChancesAtStand2},
        {table.stand3Chance, &table.itemsChancesAtStand3}};
    // Each stand first rolls whether it holds anything, then draws one item by weight. Stands that
    // fail leave no gap: if only the first and third succeed, room.items has two entries and no
    // longer tells which stand they came from.
    for (const auto& [chance, list] : stands) {
        if (!Roll(chance))
            continue;
        std::vector<ItemTypeAndLevel> items;
        std::vector<float> weights;
        for (const Settings::ItemChance& entry : *list)
            if (!isUnlocked || isUnlocked(entry.item)) {
                items.push_back(entry.item);
                weights.push_back(entry.chance);
            }
        const ItemTypeAndLevel picked = Helpers::RandomHelper::Random(items, weights);
        if (!picked.IsEmpty())
            room.items.push_back(picked);
    }
    return room;
}

} // namespace Dungeons::Rules
