// Draws the star reward ladder of the event set up last on its two bars, the one on the event's board and
// the one in its tasks window (EventRewardsBarRefs), and opens the tasks window from the board bar. An event
// calls Setup each time its board and view are shown; that also sets its ladder up (GameEventsRewardsLogic).
// Every frame the bars are redrawn when the event's next step (by identity) or its visible stars changed
// since the last frame; a new next step scrolls the board bar to it (gliding over 0.5 s on the event's board,
// at once elsewhere), and opening the tasks window brings both bars to it.
//
//     _rewardBars->Setup(this, Views::Data::EnumView::BakeryTasks, boardBar, tasksBar, tasksWindow, ladder);
//
// Either bar and the tasks window may be missing (nothing is drawn there). Main thread only.
#pragma once

#include "events/game-events/EventRewardData.h"
#include "events/game-events/GameEventsRewardsLogic.h"
#include "events/game-events/IGameEvent.h"

#include "items/logic/ItemsFeature.h"
#include "views/EnumView.h"
#include "views/IViews.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <vector>

namespace Views {
class ViewRefs;
}

namespace GameEvents {

namespace Views {
class EventRewardsBarRefs;
}

class RewardBarsLogic : public framework::UpdateSystem {
public:
    // Glide of the board bar to a new next step while its board is shown.
    static constexpr float ScrollTransitionSeconds = 0.5f;
    // Wait after the tasks window opened before its bars jump, in game time.
    static constexpr float TasksViewScrollDelaySeconds = 0.05f;

    RewardBarsLogic();
    ~RewardBarsLogic() override;

    // Makes the event's ladder the one drawn and set up; the board bar's button opens `eventTaskEnumView`.
    void Setup(IGameEvent* currentGameEvent, ::Views::Data::EnumView eventTaskEnumView,
               Views::EventRewardsBarRefs* eventRewardsBarRefs, Views::EventRewardsBarRefs* taskBarRefs,
               ::Views::ViewRefs* taskViewRefs, const std::vector<Data::EventRewardPtr>& totalRewards);
    // The board bar's button: opens the event's tasks window.
    void MenuRewardsScrollClicked();

    IGameEvent* GameEvent() const { return _gameEvent; }

protected:
    void OnUpdate() override;
    void OnDestroyed() override { UnbindScrollButton(); }

private:
    void DrawBar(Views::EventRewardsBarRefs* bar, bool nextChanged, bool starsChanged);
    void UnbindScrollButton();

    framework::Inject<GameEventsRewardsLogic> _gameEventsRewardsLogic{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::IViews> _views{this};
    IGameEvent* _gameEvent = nullptr;
    Data::EventRewardPtr _nextReward;
    int32_t _starsVisible = -1;
    bool _isTasksViewActive = false;
    platform::Ref<Views::EventRewardsBarRefs> _gameEventBarRefs;
    platform::Ref<Views::EventRewardsBarRefs> _taskBarRefs;
    platform::Ref<::Views::ViewRefs> _taskViewRefs;
    ::Views::Data::EnumView _taskEnumView = ::Views::Data::EnumView::None;
    std::vector<Data::EventRewardPtr> _totalRewards;
    int _scrollListener = -1;
};

} // namespace GameEvents
