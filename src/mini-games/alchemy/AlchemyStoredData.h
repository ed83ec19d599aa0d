// What the alchemy event keeps in the saved game: its stage step and current part ("" means no saved
// progress), the pieces installed in the machine, the daily special and its refresh, and the event's end
// (ticks) and running flag.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "mini-games/alchemy/EnumAlchemyObstacleType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Alchemy::Data {

struct AlchemyStoredData {
    int32_t currentAlchemyStagePart = 0;
    std::string currentAlchemyEventPartId;
    // Part of the saved format; nothing reads or writes it.
    std::string nextAlchemyEventPartId;
    std::vector<EnumAlchemyObstacleType> obstaclesInstalled;
    Items::Data::ItemTypeAndLevel dailyReward;
    int64_t dailyRewardRefreshDate = 0;
    int64_t eventEndTime = 0;
    bool isEventActive = false;

    template <class V> void Fields(V& v) {
        v("currentAlchemyStagePart", currentAlchemyStagePart);
        v("currentAlchemyEventPartId", currentAlchemyEventPartId);
        v("nextAlchemyEventPartId", nextAlchemyEventPartId);
        v("obstaclesInstalled", obstaclesInstalled);
        v("dailyReward", dailyReward);
        v("dailyRewardRefreshDate", dailyRewardRefreshDate);
        v("eventEndTime", eventEndTime);
        v("isEventActive", isEventActive);
    }
};

} // namespace Alchemy::Data
