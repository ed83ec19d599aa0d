// The astronomy event's facade: a game event on its own board, entered through a door on the main board
// once the bakery has finished, that hands out tasks per generator line, upgrades its generators with board
// resources or emeralds, and pays a ladder of rewards for its stars. It runs once per saved game, for a fixed
// time from the moment its door spawned, on the UTC game clock.
//
// It owns the event's state: over GameEventBase the stars, visible stars, the step worked towards and the paid
// steps; the state and its start and finish (UTC ticks), the upgrade records, the tasks on offer with their
// counters and the possible tasks; its authored settings and its scene references. The logics write it; the
// facade forwards the task, upgrade and screen operations to them (IAstronomyLogics.h). Main thread only.
#pragma once

#include "events/astronomy/AstronomySettings.h"
#include "events/astronomy/AstronomyTaskData.h"
#include "events/astronomy/AstronomyUpgradeData.h"
#include "events/astronomy/IAstronomyLogics.h"
#include "events/astronomy/views/AstronomyViewRefs.h"
#include "events/game-events/GameEventBase.h"
#include "events/game-events/GameEventsRewardsLogic.h"
#include "events/game-events/RewardBarsLogic.h"

#include "core/time/TimeFeature.h"
#include "resources/collectables/CollectablesFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Astronomy {

class AstronomyFeature : public framework::SingleBehaviour, public GameEvents::GameEventBase {
public:
    using TaskPtr = std::shared_ptr<Data::AstronomyTaskData>;
    using UpgradePtr = std::shared_ptr<Data::AstronomyUpgradeData>;
    using GeneratorsTasksCount = std::vector<std::pair<Items::Data::ItemTypeAndLevel, int32_t>>;

    AstronomyFeature();
    ~AstronomyFeature() override;

    // --- settings (authored, never changed while the game runs) and scene references ---
    Settings::AstronomySettings settings;
    Settings::AstronomyTasksSettings tasksSettings;
    Settings::AstronomyUpgradesSettings astronomyUpgradesSettings;
    Settings::AstronomyCollectionsSettings collectionsSettings;
    platform::Ref<AstronomyViewRefs> view;
    platform::Ref<AstronomyTasksViewRefs> tasksView;
    platform::Ref<AstronomyUpgradesViewRefs> upgradesView;
    platform::Ref<AstronomyUpgradeSuccessViewRefs> upgradeSuccessView;

    // --- run-time state ---
    GameEvents::Data::EnumEventState eventState = GameEvents::Data::EnumEventState::None;
    // UTC ticks of the moment the event went in progress, and of its finish (0 until then).
    int64_t eventStartTicks = 0;
    int64_t eventFinishDate = 0;
    // One record per generator type.
    std::vector<UpgradePtr> upgradesData;
    // The tasks on offer in the order they were handed out.
    std::vector<TaskPtr> tasksInProgress;
    // A count per generator, kept across saves.
    GeneratorsTasksCount generatorsTasksCount;
    int32_t generatedTasksCount = 0;
    int32_t completeTasksCount = 0;
    // Every task the generators at their current levels make possible.
    std::vector<Settings::AstronomyTaskSettings> possibleTasks;
    // Some opened item on the astronomy board is wanted by a task on offer.
    bool isAnyTaskCanBeComplete = false;

    // --- events (the contract's are on GameEventBase) ---
    framework::Event<const TaskPtr&> OnTaskStateSet;
    framework::Event<const Data::AstronomyUpgradeData&> OnGeneratorsUpgraded;
    framework::Event<const Data::AstronomyUpgradeData&> OnAdvanceUpgrade;
    framework::Event<const Data::AstronomyUpgradeData&> OnUpgradeGoalUpdated;
    // An upgrade step was reached; the record still shows the old goal.
    framework::Event<const Data::AstronomyUpgradeData&> OnUpgradeCompleted;

    // --- IGameEvent ---
    float EventTimeLeftInSeconds() const override;
    // The finish while completed; 0 otherwise.
    int64_t EventFinishDate() const override;
    GameEvents::Data::EnumEventState EventState() const override { return eventState; }
    GameEvents::Data::EnumGameEventType EventType() const override {
        return GameEvents::Data::EnumGameEventType::Astronomy;
    }
    Collectables::EnumCollectable CollectableType() const override {
        return Collectables::EnumCollectable::AstronomyStar;
    }
    void SetIsActive(bool isActive) override;
    int32_t CompleteTasksCount() const override { return completeTasksCount; }
    Items::Data::EnumField EventField() const override { return Items::Data::EnumField::Astronomy; }

    // --- the feature's own ---
    static constexpr Items::Data::ItemTypeAndLevel Door() { return {Items::Data::EnumItemType::AstronomyDoor, 1}; }
    // The event's screen is shown.
    bool IsActive() const;
    // The start while in progress; 0 otherwise.
    int64_t EventStartTicks() const;
    // Stores the state and raises OnStateChanged; every state change goes this way.
    void ChangeEventState(GameEvents::Data::EnumEventState state);
    // Sets the ladder up on the screen's bar and the tasks window's bar.
    void SetupRewardBars();
    // Hands the task in (paid only when its item was taken from the board), then OnTaskComplete.
    bool CompleteTask(const TaskPtr& task);
    bool IsAnyTaskCanBeComplete() const { return isAnyTaskCanBeComplete; }
    // The level in force of that generator type; -1 when no upgrade record holds it.
    int32_t GetItemLevel(Items::Data::EnumItemType type) const;
    void AdvanceUpgrade(Items::Data::ItemTypeAndLevel generator, Items::Data::ItemTypeAndLevel resource,
                        uint16_t amount);
    void ForceUpgrade(Items::Data::ItemTypeAndLevel generator, int32_t upgradePrice);
    int32_t ForceUpgradePrice(const Data::AstronomyUpgradeData& record) const;
    std::vector<const Settings::AstronomyUpgradePackSettings*> GetPacksListByIndex(int index);
    // The validated ladder.
    const std::vector<GameEvents::Data::EventRewardPtr>& Ladder() const { return _ladder; }
    // The finish clean-up's reset: no paid steps, no stars, no tasks on offer.
    void ResetDisposables();
    // Raises the contract's OnTaskComplete (the tasks window's debug hand-in).
    void RaiseTaskCompleted() { RaiseTaskComplete(); }
    void RaiseActiveSetFromView(bool isActive) { RaiseActiveSet(isActive); }

protected:
    void OnAwake() override;
    Collectables::CollectablesFeature* StarsCollectables() const override { return _collectables.Get(); }

private:
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Collectables::CollectablesFeature> _collectables{this};
    framework::Inject<GameEvents::GameEventsRewardsLogic> _rewardsLogic{this};
    framework::Inject<GameEvents::RewardBarsLogic> _rewardBarsLogic{this};
    framework::Inject<IAstronomyTasks> _tasks{this};
    framework::Inject<IAstronomyUpgrades> _upgradesLogic{this};
    framework::Inject<IAstronomyView> _view{this};
    std::vector<GameEvents::Data::EventRewardPtr> _ladder;
};

} // namespace Astronomy
