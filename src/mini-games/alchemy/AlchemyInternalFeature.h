// The alchemy event's state shared by its components: the settings, the current stage and its step (tasks
// crafted in it), the obstacles installed in the machine, the daily special with its next draw (UTC ticks),
// the blueprint's references, and the events and questions its components meet through. The questions are
// answered by whoever registered IAlchemyTasksQueries (the tasks data logic, once the save has loaded);
// before that TaskItems, Tasks and AvailableTasks answer null. Main thread only.
#pragma once

#include "mini-games/alchemy/AlchemyRefs.h"
#include "mini-games/alchemy/AlchemySettings.h"
#include "mini-games/alchemy/IAlchemyTasksQueries.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

namespace Alchemy {

class AlchemyInternalFeature : public framework::SingleBehaviour {
public:
    using TaskSettings = Settings::AlchemyTaskSettings;
    using PartSettings = Settings::AlchemyPartSettings;

    platform::Ref<Refs::AlchemyBlueprintRefs> blueprintRefs;
    Settings::AlchemySettings settings;
    // Cleared when the settings were refused at start: the event never starts.
    bool settingsValid = true;
    // Tasks crafted in the current stage.
    int32_t currentAlchemyStagePart = 0;
    // Null until the save has loaded; points into settings.parts.
    const PartSettings* currentAlchemyEventPart = nullptr;
    Items::Data::ItemTypeAndLevel dailyReward;
    int64_t DailyRewardRefreshDate = 0;
    // In installation order.
    std::vector<Data::EnumAlchemyObstacleType> obstaclesInstalled;

    framework::Event<> OnAlchemyDataLoaded;
    // A task has been crafted and the stage bookkeeping is done.
    framework::Event<const TaskSettings&> TaskComplete;
    framework::Event<> TasksReloaded;
    framework::Event<const PartSettings&> AlchemyStageCompleted;
    framework::Event<const PartSettings&> AlchemyStageChanged;
    // Once per teardown, after the last pipe has landed.
    framework::Event<> AllPipesDestroyed;
    framework::Event<Items::Data::ItemTypeAndLevel> DailyRewardChanged;
    // The machine door has closed after a teardown.
    framework::Event<> RewardGained;

    void OnDataLoaded() { OnAlchemyDataLoaded.Invoke(); }
    bool IsItemAvailable(const Data::AlchemyTaskItemData& item) const {
        return item.IsAvailable || settings.completeTasksAnyway;
    }

    // Registers (or, with null, drops) the answers of the three questions.
    void RegisterTasksQueries(const IAlchemyTasksQueries* queries) { _queries = queries; }
    const TaskItemsLists* TaskItems() const { return _queries ? &_queries->GetTaskItemsList() : nullptr; }
    const CurrentTasks* Tasks() const { return _queries ? &_queries->GetTasksList() : nullptr; }
    const AvailableTasksList* AvailableTasks() const { return _queries ? &_queries->GetAvailableTasks() : nullptr; }

    // The part of that id; the first part when none has it; null without parts.
    const PartSettings* PartById(const std::string& id) const;
    // The position of the part in settings.parts, -1 when it is not there.
    int PartIndex(const PartSettings* part) const;

private:
    const IAlchemyTasksQueries* _queries = nullptr;
};

} // namespace Alchemy
