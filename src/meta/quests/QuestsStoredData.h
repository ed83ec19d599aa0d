// What the quests keep in the saved game: the received quests and their states, the daily orders and the
// orders reward bar, the per-type completion counters (as two parallel arrays), the reward-chest content
// of old saves, and the balloons' bookkeeping (its base, which the balloons fill through IBalloonsSavedPart;
// its keys sit among the quests' own).
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "meta/quests/EnumQuestType.h"
#include "meta/quests/QuestData.h"
#include "shop/balloons/IBalloonsSavedPart.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quests::Data {

struct QuestsStoredData : Balloons::Data::BalloonsSavedPart {
    std::vector<QuestData> quests;
    // Reward-chest content of old saves; the board moves it into its chest at load and clears it.
    std::vector<Items::Data::ItemTypeAndLevel> itemsInChest;
    int64_t lastRefreshDailyQuestsTicks = 0;
    std::vector<std::string> completeDailyQuestsPacksIds;
    int32_t dailiesRefreshesCount = 0;
    bool isOrdersWasSpawned = false;
    bool dailiesCanBeGenerated = false;
    std::string currentDailyPackId;
    std::string currentDailyPack;
    bool dailiesWereUpdatedByTime = false;
    int32_t allOrdersCompleteCount = 0;
    std::string currentOrdersRewardsId;
    bool needToGiveOrdersReward = false;
    int32_t collectedOrdersRewardsCount = 0;
    std::vector<EnumQuestType> completeQuestTypesAmountsKeys;
    std::vector<int32_t> completeQuestTypesAmountsValues;

    template <class V> void Fields(V& v) {
        v("quests", quests);
        v("itemsInChest", itemsInChest);
        v("lastRefreshDailyQuestsTicks", lastRefreshDailyQuestsTicks);
        v("completeDailyQuestsPacksIds", completeDailyQuestsPacksIds);
        v("dailiesRefreshesCount", dailiesRefreshesCount);
        v("isOrdersWasSpawned", isOrdersWasSpawned);
        v("dailiesCanBeGenerated", dailiesCanBeGenerated);
        v("currentDailyPackId", currentDailyPackId);
        v("currentDailyPack", currentDailyPack);
        v("dailiesWereUpdatedByTime", dailiesWereUpdatedByTime);
        v("allOrdersCompleteCount", allOrdersCompleteCount);
        v("currentOrdersRewardsId", currentOrdersRewardsId);
        v("needToGiveOrdersReward", needToGiveOrdersReward);
        v("baloons", baloons);
        v("showEnergyBaloonTicks", showEnergyBaloonTicks);
        v("boosterBaloonsQuests", boosterBaloonsQuests);
        v("collectedOrdersRewardsCount", collectedOrdersRewardsCount);
        v("completeQuestTypesAmountsKeys", completeQuestTypesAmountsKeys);
        v("completeQuestTypesAmountsValues", completeQuestTypesAmountsValues);
    }
};

} // namespace Quests::Data
