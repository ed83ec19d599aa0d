// A stand-in game event for developers, until the first real event exists: it runs on the bakery's board
// with the bakery's star piece and a short ladder of our own, is always in progress for a week from the run's
// start, keeps nothing in the save, and is entered and left with the developer command "sample_event enter" (or the
// scene's "Event" button) and "sample_event leave"; "sample_event collections" shows its board's collections (made the
// first time) in a window of its own, "sample_event close" closes it. It is built only in the developer scene
// "EventSample"
// (`--scene EventSample`), which is the game scene with this event added, so that the registry, the ladder, the
// pending-reward window and the chest can be played end to end. While it is shown, its board carries the
// event widgets: the ladder bar, and the open-tasks button with the time left, which opens a tasks window
// with the second ladder bar and two stand-in task cards whose Done buttons pay their stars.
#pragma once

#include "events/game-events/GameEventBase.h"
#include "events/game-events/GameEventsRewardsLogic.h"
#include "events/game-events/RewardBarsLogic.h"

#include "events/astronomy/AstronomyTaskData.h"
#include "events/bakery/MenuTaskData.h"

#include "events/collections/CollectionsFeature.h"

#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "resources/collectables/CollectablesFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace Views {
class ViewRefs;
}

namespace GameEvents::Views {
class EventRewardsBarRefs;
class EventTaskViewRefs;
class OpenEventTasksBtnRefs;
} // namespace GameEvents::Views

namespace GameEvents::Sample {

class SampleGameEvent : public framework::UpdateSystem, public GameEventBase {
public:
    static constexpr const char* Command = "sample_event";
    // The host of the collections window ("sample_event collections" / "sample_event close").
    platform::Ref<platform::GameObject> collectionsHost;
    // The widgets on its board (shown with it) and its tasks window.
    platform::Ref<platform::GameObject> hud;
    platform::Ref<Views::EventRewardsBarRefs> boardBar;
    platform::Ref<Views::OpenEventTasksBtnRefs> openTasksBtn;
    platform::Ref<::Views::ViewRefs> tasksWindow;
    platform::Ref<Views::EventRewardsBarRefs> tasksBar;
    platform::Ref<Views::EventTaskViewRefs> bakeryCard;
    platform::Ref<Views::EventTaskViewRefs> astronomyCard;
    // The window the tasks button and the board bar open.
    static constexpr ::Views::Data::EnumView TasksView = ::Views::Data::EnumView::BakeryTasks;
    static constexpr int64_t DurationTicks = 7LL * 24 * 3600 * 10'000'000;

    Data::EnumGameEventType EventType() const override { return Data::EnumGameEventType::Bakery; }
    Data::EnumEventState EventState() const override { return _state; }
    float EventTimeLeftInSeconds() const override;
    int64_t EventFinishDate() const override { return 0; }
    Collectables::EnumCollectable CollectableType() const override { return Collectables::EnumCollectable::BakeryStar; }
    void SetIsActive(bool isActive) override;
    int32_t CompleteTasksCount() const override { return 0; }
    Items::Data::EnumField EventField() const override { return Items::Data::EnumField::Bakery; }

    const std::vector<Data::EventRewardPtr>& Ladder() const { return _ladder; }
    bool IsShown() const { return _active; }
    // The developer command's forms; also what the scene's developer buttons run.
    std::string Run(const std::string& args);
    // A stand-in task's Done: its stars fly from the card to the counter.
    void CompleteTask(const Views::EventTaskViewRefs& card);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    Collectables::CollectablesFeature* StarsCollectables() const override { return _collectables.Get(); }

private:
    std::string ShowCollections(bool show);
    void DrawTasks();

    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<GameEventsRewardsLogic> _rewards{this};
    framework::Inject<RewardBarsLogic> _rewardBars{this};
    framework::Inject<Collectables::CollectablesFeature> _collectables{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<framework::DevFeature> _dev{this};
    framework::Inject<Collections::CollectionsFeature> _collections{this};
    std::vector<Data::EventRewardPtr> _ladder;
    Bakery::Data::MenuTaskData _bakeryTask;
    Astronomy::Data::AstronomyTaskData _astronomyTask;
    Data::EnumEventState _state = Data::EnumEventState::None;
    int64_t _startTicks = 0;
    bool _active = false;
};

// Adds the stand-in event to a game scene, before the registry is built.
void BuildSampleGameEvent(platform::Scene& scene);

} // namespace GameEvents::Sample
