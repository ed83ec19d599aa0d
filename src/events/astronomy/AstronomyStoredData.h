// What the astronomy event keeps in the saved game: the generator upgrades, its state, the tasks on offer,
// the per-generator task counts (as two parallel lists), the task counters, the star ladder and its start
// and finish (UTC ticks; 0 = not finished).
#pragma once

#include "events/astronomy/AstronomyTaskData.h"
#include "events/astronomy/AstronomyUpgradeData.h"
#include "events/game-events/EnumEventState.h"
#include "events/game-events/EventRewardData.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Astronomy::Data {

struct AstronomyStoredData {
    std::vector<std::shared_ptr<AstronomyUpgradeData>> upgradesData;
    GameEvents::Data::EnumEventState eventState = GameEvents::Data::EnumEventState::None;
    std::vector<AstronomyTaskData> tasksInProgress;
    std::vector<Items::Data::ItemTypeAndLevel> generatorsForTasks;
    std::vector<int32_t> generatorsTasksCount;
    int32_t generatedTasksCount = 0;
    int32_t totalCompleteTasksCount = 0;
    std::vector<std::shared_ptr<GameEvents::Data::EventRewardData>> completeRewards;
    std::shared_ptr<GameEvents::Data::EventRewardData> nextReward;
    int32_t stars = 0;
    int64_t eventStartTicks = 0;
    int64_t eventFinishTicks = 0;

    template <class V> void Fields(V& v) {
        v("upgradesData", upgradesData);
        v("eventState", eventState);
        v("tasksInProgress", tasksInProgress);
        v("generatorsForTasks", generatorsForTasks);
        v("generatorsTasksCount", generatorsTasksCount);
        v("generatedTasksCount", generatedTasksCount);
        v("totalCompleteTasksCount", totalCompleteTasksCount);
        v("completeRewards", completeRewards);
        v("nextReward", nextReward);
        v("stars", stars);
        v("eventStartTicks", eventStartTicks);
        v("eventFinishTicks", eventFinishTicks);
    }
};

} // namespace Astronomy::Data
