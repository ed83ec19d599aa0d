// A small dungeon configuration for the tests: three events of two dungeons each (20 steps to complete a
// dungeon), every dungeon with two Easy roads (Cloak 1 and Cloak 2), one Medium (Witch hat 1) and one Hard road
// paid with one axe behind a lock, whose golden room always holds 7 energy, 15 coins and an Elixir 2.
#pragma once

#include "events/dungeons/DungeonsSettings.h"

#include "items/data/EnumItemType.h"

#include <string>

namespace dungeonstest {

using Dungeons::Data::EnumObstacle;
using Dungeons::Data::EnumRoadType;
using GoldenTools::Data::EnumTool;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
namespace S = Dungeons::Settings;

inline S::DungeonPartSettings Part(const std::string& dungeon, EnumRoadType type, int32_t id, ItemTypeAndLevel item,
                                   float chance = 0.0f) {
    S::DungeonPartSettings part;
    part.dungeonId = dungeon;
    part.roadType = type;
    part.roadPartId = id;
    part.taskLevelsAll = item;
    part.obstacleType = EnumObstacle::Hedge;
    part.steps = 10;
    part.rewardExp = 4;
    part.rewardCoins = 6;
    part.dailyRewardChance = chance;
    return part;
}

inline S::DungeonSettings Dungeon(const std::string& id) {
    S::DungeonSettings dungeon;
    dungeon.id = id;
    dungeon.dungeonsParts = {Part(id, EnumRoadType::Easy, 1, {EnumItemType::Cloak, 1}),
                             Part(id, EnumRoadType::Easy, 2, {EnumItemType::Cloak, 2}),
                             Part(id, EnumRoadType::Medium, 1, {EnumItemType::WitchHat, 1}, 1.0f)};
    S::DungeonPartSettings hard = Part(id, EnumRoadType::Hard, 1, {});
    hard.toolsLevelsAll = {EnumTool::Axe, 1};
    hard.obstacleType = EnumObstacle::Lock;
    dungeon.dungeonsParts.push_back(hard);
    dungeon.rewards = {{EnumItemType::Emerald, 1}};
    return dungeon;
}

inline S::DungeonsSettings Settings() {
    S::DungeonsSettings settings;
    for (int32_t e = 0; e < 3; ++e) {
        S::DungeonEventSettings event;
        event.eventId = e;
        event.dungeonStartDialogId = e == 0 ? "000-03" : "000-09";
        event.dungeonStartQuestId = e == 0 ? "dungeon-start" : "";
        const std::string prefix = "e" + std::to_string(e) + "-";
        event.dungeons = {Dungeon(prefix + "1"), Dungeon(prefix + "2")};
        event.dailyRewards = {{EnumItemType::Apple, 3},
                              {EnumItemType::Herb, 3},
                              {EnumItemType::Elixir, 3},
                              {EnumItemType::MagicMushroom, 3}};
        settings.events.push_back(event);
    }
    settings.stepsForDungeonComplete = 20;
    settings.dungeonEventDurationInHours = 72;
    S::DungeonGoldenRewardSettings room;
    room.obstacle = EnumObstacle::Lock;
    room.energyChance = 100;
    room.energyQuantitiesChances = {{7, 1}};
    room.coinsChance = 100;
    room.coinsQuantitiesChances = {{15, 1}};
    room.stand1Chance = 100;
    room.itemsChancesAtStand1 = {{{EnumItemType::Elixir, 2}, 1}};
    settings.goldenRewards = {room};
    return settings;
}

} // namespace dungeonstest
