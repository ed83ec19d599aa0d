// What the bakery event keeps in the saved game: its open orders, stage and start, menus and item levels,
// order counters, the star ladder, the elf purchases and its finish. The start is in local game-clock
// ticks, the finish in UTC ticks (0 = not finished).
#pragma once

#include "events/bakery/BakeryItemLevelData.h"
#include "events/bakery/EnumBakeryState.h"
#include "events/bakery/MenuTaskData.h"
#include "events/game-events/EventRewardData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Bakery::Data {

struct BakeryStoredData {
    std::vector<MenuTaskData> tasks;
    EnumBakeryState state = EnumBakeryState::None;
    int64_t startTicks = 0;
    int32_t menuLevel = 0;
    std::vector<BakeryItemLevelData> itemsLevelsData;
    int32_t totalTasksGeneratedCount = 0;
    int32_t totalCompleteTasksCount = 0;
    std::vector<std::shared_ptr<GameEvents::Data::EventRewardData>> completeRewards;
    std::shared_ptr<GameEvents::Data::EventRewardData> nextReward;
    int32_t stars = 0;
    int32_t currentStaticTask = 0;
    int32_t bakeryElfPurchasesCount = 0;
    bool isBakeryElfFirstPurchaseComplete = false;
    int64_t eventFinishDate = 0;

    template <class V> void Fields(V& v) {
        v("tasks", tasks);
        v("state", state);
        v("startTicks", startTicks);
        v("menuLevel", menuLevel);
        v("itemsLevelsData", itemsLevelsData);
        v("totalTasksGeneratedCount", totalTasksGeneratedCount);
        v("totalCompleteTasksCount", totalCompleteTasksCount);
        v("completeRewards", completeRewards);
        v("nextReward", nextReward);
        v("stars", stars);
        v("currentStaticTask", currentStaticTask);
        v("bakeryElfPurchasesCount", bakeryElfPurchasesCount);
        v("isBakeryElfFirstPurchaseComplete", isBakeryElfFirstPurchaseComplete);
        v("eventFinishDate", eventFinishDate);
    }
};

} // namespace Bakery::Data
