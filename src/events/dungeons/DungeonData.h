// The state of the weekly dungeon event: its stage and calendar, the dungeon being played and the roads on
// offer, the grand prizes, the daily special and the golden room. The live state and the saved record are
// one object between a load and the next finish. Ticks are 100-nanosecond counts of UTC time, 0 meaning
// not set; seconds are recomputed every frame.
#pragma once

#include "events/dungeons/DungeonRoadData.h"
#include "events/dungeons/DungeonRoomRewards.h"
#include "events/dungeons/EnumDungeonEventState.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Dungeons::Data {

struct DungeonData {
    EnumDungeonEventState state = EnumDungeonEventState::None;
    int32_t eventsPassed = 0;
    int32_t eventConfigId = 0;
    int64_t dungeonEventStartTicks = 0;
    int64_t nextEventStartTicks = 0;
    float dungeonEventSecondsLeft = 0.0f;
    float dungeonEventSecondsTillOpened = 0.0f;
    std::string dungeonId;
    int32_t dungeonStepsPassed = 0;
    int32_t dungeonPartsPassed = 0;
    int32_t dungeonsPassed = 0;
    std::vector<int32_t> easyRoadsPassed;
    std::vector<int32_t> mediumRoadsPassed;
    std::vector<int32_t> hardRoadsPassed;
    // One per difficulty, in the order of the window's task cards; selectedRoad is one of them.
    std::vector<std::shared_ptr<DungeonRoadData>> roads;
    int32_t enterId = 0;
    std::shared_ptr<DungeonRoadData> selectedRoad;
    std::vector<Items::Data::ItemTypeAndLevel> prevGrandPrizes;
    std::vector<Items::Data::ItemTypeAndLevel> grandPrizes;
    std::vector<Items::Data::ItemTypeAndLevel> nextGrandPrizes;
    bool needToGiveGrandPrizes = false;
    Items::Data::ItemTypeAndLevel dailyReward;
    int32_t dailyRewardChecksCount = 0;
    bool tryGiveDailyReward = false;
    int32_t dailyRewardsGenerated = 0;
    int64_t dailyRewardLastUpdateTicks = 0;
    int32_t dailyRewardsGivenCount = 0;
    float secondsTillDailyRewardUpdate = 0.0f;
    bool isFinished = false;
    int64_t finishedTicks = 0;
    bool finishedByTimer = false;
    // Started by the weekly schedule.
    bool isDaily = false;
    DungeonRoomRewards roomRewards;

    template <class V> void Fields(V& v) {
        v("state", state);
        v("eventsPassed", eventsPassed);
        v("eventConfigId", eventConfigId);
        v("dungeonEventStartTicks", dungeonEventStartTicks);
        v("nextEventStartTicks", nextEventStartTicks);
        v("dungeonEventSecondsLeft", dungeonEventSecondsLeft);
        v("dungeonEventSecondsTillOpened", dungeonEventSecondsTillOpened);
        v("dungeonId", dungeonId);
        v("dungeonStepsPassed", dungeonStepsPassed);
        v("dungeonPartsPassed", dungeonPartsPassed);
        v("dungeonsPassed", dungeonsPassed);
        v("easyRoadsPassed", easyRoadsPassed);
        v("mediumRoadsPassed", mediumRoadsPassed);
        v("hardRoadsPassed", hardRoadsPassed);
        v("roads", roads);
        v("enterId", enterId);
        v("selectedRoad", selectedRoad);
        v("prevGrandPrizes", prevGrandPrizes);
        v("grandPrizes", grandPrizes);
        v("nextGrandPrizes", nextGrandPrizes);
        v("needToGiveGrandPrizes", needToGiveGrandPrizes);
        v("dailyReward", dailyReward);
        v("dailyRewardChecksCount", dailyRewardChecksCount);
        v("tryGiveDailyReward", tryGiveDailyReward);
        v("dailyRewardsGenerated", dailyRewardsGenerated);
        v("dailyRewardLastUpdateTicks", dailyRewardLastUpdateTicks);
        v("dailyRewardsGivenCount", dailyRewardsGivenCount);
        v("secondsTillDailyRewardUpdate", secondsTillDailyRewardUpdate);
        v("isFinished", isFinished);
        v("finishedTicks", finishedTicks);
        v("finishedByTimer", finishedByTimer);
        v("isDaily", isDaily);
        v("roomRewards", roomRewards);
    }
};

} // namespace Dungeons::Data
