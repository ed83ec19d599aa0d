// The road rules of a dungeon as pure functions: the price of a road candidate for a player level, the
// choice of the next road of a type (stepping through the candidates in id order, skipping the passed ones
// and going back to the lowest after the highest) and the roll of a golden room. Random draws come from
// Helpers::RandomHelper's source, so a seeded source gives the same rooms every time.
#pragma once

#include "events/dungeons/DungeonRoadData.h"
#include "events/dungeons/DungeonRoomRewards.h"
#include "events/dungeons/DungeonsSettings.h"

#include <functional>
#include <memory>
#include <vector>

namespace Dungeons::Rules {

struct RoadPrice {
    Items::Data::ItemTypeAndLevel item;
    GoldenTools::Data::ToolsAmount tools;
};

// Below level 12 the 7-11 values, at 12 and 13 the 12-13 values, else the "All" values; an empty bracket
// value falls back to the "All" one, the item and the tools each on its own.
RoadPrice PriceForLevel(const Settings::DungeonPartSettings& part, int32_t playerLevel);

// The next road of the type: among the candidates not passed, the first with an id above prevId, else the
// first of all. None when the dungeon has no candidate of the type.
std::shared_ptr<Data::DungeonRoadData> ChooseRoad(const Settings::DungeonSettings& dungeon, Data::EnumRoadType type,
                                                  const std::vector<int32_t>& passed, int32_t prevId,
                                                  int32_t playerLevel);

// Rolls a golden room: energy and coins each by its chance (percent) and weighted amount, then each stand
// by its chance with a weighted pick among its items unlocked for the player. A stand whose roll wins with
// no unlocked item stays empty.
Data::DungeonRoomRewards RollGoldenRoom(const Settings::DungeonGoldenRewardSettings& table,
                                        const std::function<bool(const Items::Data::ItemTypeAndLevel&)>& isUnlocked);

} // namespace Dungeons::Rules
