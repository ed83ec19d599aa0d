// The weekly dungeons' authored settings (data/settings/DungeonsSettings.json): the event configurations
// (which story dialog and quest open an event, its dungeons and daily rewards), every dungeon's road
// candidates with their prices, steps and rewards, the prizes by player level, the golden-room tables, the
// obstacles (read from data/dungeons/obstacles/) and the screens' delays. Read once at start-up and checked
// there: settings that break a rule the dungeon rules rely on are refused with a message naming the entry,
// and the game then runs without the event.
#pragma once

#include "events/dungeons/EnumObstacle.h"
#include "events/dungeons/EnumRoadType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "resources/golden-tools/ToolsAmount.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Dungeons::Settings {

using GoldenTools::Data::ToolsAmount;
using Items::Data::ItemTypeAndLevel;

struct DungeonRewardDependentFromLevels {
    int32_t startLevel = 0;
    int32_t endLevel = 0;
    std::vector<ItemTypeAndLevel> rewards;

    // Both ends included.
    bool IsNeedLevel(int32_t level) const { return startLevel <= level && level <= endLevel; }

    template <class V> void Fields(V& v) {
        v("startLevel", startLevel);
        v("endLevel", endLevel);
        v("rewards", rewards);
    }
};

// One road candidate of a dungeon. Its price is a board item or golden tools, per level bracket: below 12,
// 12 and 13, and 14 on; an empty bracket value falls back to the "All" one, item and tools independently.
struct DungeonPartSettings {
    std::string dungeonId;
    Data::EnumRoadType roadType = Data::EnumRoadType::None;
    // 1..N among the candidates of its road type in the dungeon, in list order.
    int32_t roadPartId = 0;
    ItemTypeAndLevel taskLevelsAll;
    ItemTypeAndLevel taskLevels_7_11;
    ItemTypeAndLevel taskLevels_12_13;
    ToolsAmount toolsLevelsAll;
    ToolsAmount toolsLevels_7_11;
    ToolsAmount toolsLevels_12_13;
    Data::EnumObstacle obstacleType = Data::EnumObstacle::None;
    int32_t steps = 0;
    int32_t rewardExp = 0;
    int32_t rewardCoins = 0;
    // 0 to 1.
    float dailyRewardChance = 0.0f;

    template <class V> void Fields(V& v) {
        v("dungeonId", dungeonId);
        v("roadType", roadType);
        v("roadPartId", roadPartId);
        v("taskLevelsAll", taskLevelsAll);
        v("taskLevels_7_11", taskLevels_7_11);
        v("taskLevels_12_13", taskLevels_12_13);
        v("toolsLevelsAll", toolsLevelsAll);
        v("toolsLevels_7_11", toolsLevels_7_11);
        v("toolsLevels_12_13", toolsLevels_12_13);
        v("obstacleType", obstacleType);
        v("steps", steps);
        v("rewardExp", rewardExp);
        v("rewardCoins", rewardCoins);
        v("dailyRewardChance", dailyRewardChance);
    }
};

struct DungeonSettings {
    std::string id;
    std::vector<DungeonPartSettings> dungeonsParts;
    std::vector<ItemTypeAndLevel> rewards;
    std::vector<DungeonRewardDependentFromLevels> rewardDependentFromLevel;

    // The prize of the first level range holding the level, else `rewards`.
    const std::vector<ItemTypeAndLevel>& GetReward(int32_t level) const;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("dungeonsParts", dungeonsParts);
        v("rewards", rewards);
        v("rewardDependentFromLevel", rewardDependentFromLevel);
    }
};

struct DungeonEventSettings {
    // Equals the entry's index in DungeonsSettings::events.
    int32_t eventId = 0;
    std::string dungeonStartDialogId;
    // Empty: the event starts when its start dialog completes (later events only).
    std::string dungeonStartQuestId;
    std::vector<DungeonSettings> dungeons;
    std::vector<ItemTypeAndLevel> dailyRewards;

    template <class V> void Fields(V& v) {
        v("eventId", eventId);
        v("dungeonStartDialogId", dungeonStartDialogId);
        v("dungeonStartQuestId", dungeonStartQuestId);
        v("dungeons", dungeons);
        v("dailyRewards", dailyRewards);
    }
};

struct QuantityChance {
    int32_t quantity = 0;
    // A relative weight.
    float chance = 0.0f;

    QuantityChance() = default;
    QuantityChance(int32_t quantity_, float chance_) : quantity(quantity_), chance(chance_) {}

    template <class V> void Fields(V& v) {
        v("quantity", quantity);
        v("chance", chance);
    }
};

struct ItemChance {
    ItemTypeAndLevel item;
    // A relative weight.
    float chance = 0.0f;

    ItemChance() = default;
    ItemChance(ItemTypeAndLevel item_, float chance_) : item(item_), chance(chance_) {}

    template <class V> void Fields(V& v) {
        v("item", item);
        v("chance", chance);
    }
};

// The golden room behind a tools road of one obstacle. Chances are percentages (0 to 100).
struct DungeonGoldenRewardSettings {
    Data::EnumObstacle obstacle = Data::EnumObstacle::None;
    float coinsChance = 0.0f;
    std::vector<QuantityChance> coinsQuantitiesChances;
    float energyChance = 0.0f;
    std::vector<QuantityChance> energyQuantitiesChances;
    float stand1Chance = 0.0f;
    std::vector<ItemChance> itemsChancesAtStand1;
    float stand2Chance = 0.0f;
    std::vector<ItemChance> itemsChancesAtStand2;
    float stand3Chance = 0.0f;
    std::vector<ItemChance> itemsChancesAtStand3;

    template <class V> void Fields(V& v) {
        v("obstacle", obstacle);
        v("coinsChance", coinsChance);
        v("coinsQuantitiesChances", coinsQuantitiesChances);
        v("energyChance", energyChance);
        v("energyQuantitiesChances", energyQuantitiesChances);
        v("stand1Chance", stand1Chance);
        v("itemsChancesAtStand1", itemsChancesAtStand1);
        v("stand2Chance", stand2Chance);
        v("itemsChancesAtStand2", itemsChancesAtStand2);
        v("stand3Chance", stand3Chance);
        v("itemsChancesAtStand3", itemsChancesAtStand3);
    }
};

// One obstacle's picture; a file of its own under data/dungeons/obstacles/.
struct ObstacleSettings {
    Data::EnumObstacle type = Data::EnumObstacle::None;
    // The lower-case id the authoring tables name the obstacle by.
    std::string configId;
    std::string sprite;
    std::string animationClip;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("configId", configId);
        v("sprite", sprite);
        v("animationClip", animationClip);
    }
};

// The walk from one part to the next on the dungeon screen (seconds).
struct GoToNextDungeonPartSettings {
    float scrollDelay = 0.0f;
    float scrollTime = 0.0f;
    float taskHideDelay = 0.0f;
    float taskShowDelay = 0.0f;
    float taskFadeTime = 0.0f;
    float obstacleFadeTime = 0.0f;
    float upperWallsAppearDelay = 0.0f;
    float switchDungeonPartsDelay = 0.0f;
    float switchDungeonPartsWithChestDelay = 0.0f;

    template <class V> void Fields(V& v) {
        v("scrollDelay", scrollDelay);
        v("scrollTime", scrollTime);
        v("taskHideDelay", taskHideDelay);
        v("taskShowDelay", taskShowDelay);
        v("taskFadeTime", taskFadeTime);
        v("obstacleFadeTime", obstacleFadeTime);
        v("upperWallsAppearDelay", upperWallsAppearDelay);
        v("switchDungeonPartsDelay", switchDungeonPartsDelay);
        v("switchDungeonPartsWithChestDelay", switchDungeonPartsWithChestDelay);
    }
};

// The footsteps of the dungeon screen's walking figure (seconds and speeds).
struct StepsSettings {
    int32_t pathMode = 0;
    float lookAt = 0.0f;
    // A 3-vector.
    std::vector<float> up{0.0f, 0.0f, 1.0f};
    float idleWalkingLoopTime = 0.0f;
    float enterOffset = 0.0f;
    float gotoEnterSpeed = 0.0f;
    float startIdleWalkingDelay = 0.0f;
    float stepsDisableDelay = 0.0f;
    float stepsSpawnDelay = 0.0f;
    std::string stepSprite;
    float stepFadeInTime = 0.0f;
    float stepFadeOutTime = 0.0f;
    float stepFadeOutDelay = 0.0f;
    float stepDestroyDelay = 0.0f;

    template <class V> void Fields(V& v) {
        v("pathMode", pathMode);
        v("lookAt", lookAt);
        v("up", up);
        v("idleWalkingLoopTime", idleWalkingLoopTime);
        v("enterOffset", enterOffset);
        v("gotoEnterSpeed", gotoEnterSpeed);
        v("startIdleWalkingDelay", startIdleWalkingDelay);
        v("stepsDisableDelay", stepsDisableDelay);
        v("stepsSpawnDelay", stepsSpawnDelay);
        v("stepSprite", stepSprite);
        v("stepFadeInTime", stepFadeInTime);
        v("stepFadeOutTime", stepFadeOutTime);
        v("stepFadeOutDelay", stepFadeOutDelay);
        v("stepDestroyDelay", stepDestroyDelay);
    }
};

struct DungeonsSettings {
    static constexpr const char* PackagedPath = "settings/DungeonsSettings.json";
    static constexpr const char* ObstaclesFolder = "dungeons/obstacles";

    // Task cards the dungeon screen draws; the rules always make three roads per part.
    int32_t _countTasks = 3;
    // Index 0 is the first event; 1 and 2 the configurations weekly events alternate between.
    std::vector<DungeonEventSettings> events;
    GoToNextDungeonPartSettings goToNextDungeon;
    int32_t stepsForDungeonComplete = 0;
    float grandPrizeShowDelay = 0.0f;
    float expAndMoneyRewardDelay = 0.0f;
    StepsSettings steps;
    float openChestDelay = 0.0f;
    float chestOpenFadeTime = 0.0f;
    float openChestPsDelay = 0.0f;
    float dailyRewardDelay = 0.0f;
    float dailyRewardWithChestDelay = 0.0f;
    float dialogDelay = 0.0f;
    // Replaced by the packaged obstacle files when the dungeon rules wake.
    std::vector<ObstacleSettings> obstacles;
    // Developer switch: in developer mode roads pass without owning the item or the tools.
    bool itemsAndToolsNotRequiredForDungeon = false;
    std::vector<DungeonGoldenRewardSettings> goldenRewards;
    float dungeonEventDurationInHours = 0.0f;
    // Named on the locked dungeon button and in the tutorial; the event rules do not test it.
    int32_t dungeonEventPlayerLevelRequirement = 0;

    int32_t CountTasks() const { return _countTasks; }
    // The golden-room table of the obstacle, or none.
    const DungeonGoldenRewardSettings* GoldenRewardsOf(Data::EnumObstacle obstacle) const;

    template <class V> void Fields(V& v) {
        v("_countTasks", _countTasks);
        v("events", events);
        v("goToNextDungeon", goToNextDungeon);
        v("stepsForDungeonComplete", stepsForDungeonComplete);
        v("grandPrizeShowDelay", grandPrizeShowDelay);
        v("expAndMoneyRewardDelay", expAndMoneyRewardDelay);
        v("steps", steps);
        v("openChestDelay", openChestDelay);
        v("chestOpenFadeTime", chestOpenFadeTime);
        v("openChestPsDelay", openChestPsDelay);
        v("dailyRewardDelay", dailyRewardDelay);
        v("dailyRewardWithChestDelay", dailyRewardWithChestDelay);
        v("dialogDelay", dialogDelay);
        v("obstacles", obstacles);
        v("itemsAndToolsNotRequiredForDungeon", itemsAndToolsNotRequiredForDungeon);
        v("goldenRewards", goldenRewards);
        v("dungeonEventDurationInHours", dungeonEventDurationInHours);
        v("dungeonEventPlayerLevelRequirement", dungeonEventPlayerLevelRequirement);
    }
};

// The first broken rule of the settings, naming its entry ("events[1].dungeons[0]: ..."); empty when the
// settings keep every rule the dungeon rules rely on.
std::string ValidateDungeonsSettings(const DungeonsSettings& settings);

// Every packaged obstacle file, in file-name order; an unreadable one is left out with an error.
std::vector<ObstacleSettings> ReadPackagedObstacles(const platform::PackagedData& package);

struct LoadedDungeonsSettings {
    DungeonsSettings settings;
    // False when the file is missing, unreadable or breaks a rule; the event is then left out.
    bool valid = false;
};

// Reads and checks the packaged settings, logging what is wrong.
LoadedDungeonsSettings ReadDungeonsSettings(const platform::PackagedData& package);

} // namespace Dungeons::Settings
