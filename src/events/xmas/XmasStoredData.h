// What the Christmas event keeps in the saved game: its tasks and task packs, stars and paid ladder steps,
// its state with start and finish (UTC ticks, 0 = none), and the Christmas shop's purchases of the day.
#pragma once

#include "events/game-events/EnumEventState.h"
#include "events/game-events/EventRewardData.h"
#include "events/xmas/XmasShopFlashSalesOfferData.h"
#include "events/xmas/XmasTaskStoredData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Xmas::Data {

struct XmasStoredData {
    std::vector<XmasTaskStoredData> activeTasks;
    std::vector<std::string> completeTasksIds;
    // Part of the saved format; never written or read.
    bool isActive = false;
    int32_t stars = 0;
    std::vector<std::string> activeTasksPacks;
    std::vector<std::string> completeTasksPacks;
    std::vector<std::shared_ptr<GameEvents::Data::EventRewardData>> completedRewards;
    GameEvents::Data::EnumEventState eventState = GameEvents::Data::EnumEventState::None;
    int64_t eventStartTicks = 0;
    int64_t eventFinishTicks = 0;
    std::vector<XmasShopFlashSalesOfferData> flashSalesOffersPurchasedToday;
    std::vector<bool> dailyDealsOffersPurchasedToday;
    std::vector<int32_t> dailyDealsOffersPurchasedAmountToday;
    int32_t currentShopIteration = 0;
    int32_t flashSalesRefreshCountToday = 0;

    template <class V> void Fields(V& v) {
        v("activeTasks", activeTasks);
        v("completeTasksIds", completeTasksIds);
        v("isActive", isActive);
        v("stars", stars);
        v("activeTasksPacks", activeTasksPacks);
        v("completeTasksPacks", completeTasksPacks);
        v("completedRewards", completedRewards);
        v("eventState", eventState);
        v("eventStartTicks", eventStartTicks);
        v("eventFinishTicks", eventFinishTicks);
        v("flashSalesOffersPurchasedToday", flashSalesOffersPurchasedToday);
        v("dailyDealsOffersPurchasedToday", dailyDealsOffersPurchasedToday);
        v("dailyDealsOffersPurchasedAmountToday", dailyDealsOffersPurchasedAmountToday);
        v("currentShopIteration", currentShopIteration);
        v("flashSalesRefreshCountToday", flashSalesRefreshCountToday);
    }
};

} // namespace Xmas::Data
