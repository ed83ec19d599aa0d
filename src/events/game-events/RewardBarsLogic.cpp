/*
 * Polls the event given by the latest Setup instead of subscribing to it. OnUpdate compares the
 * event's next step and visible stars with the values kept from the previous frame, passes the two
 * differences to DrawBar for both bars, then scrolls. Setup replaces event, bars and ladder
 * together, so a frame works on one event's set; before the first Setup OnUpdate does nothing.
 */
#include "events/game-events/RewardBarsLogic.h"

#include "events/game-events/views/EventRewardsBarRefs.h"

#include "common/DelayedCallUtil.h"
#include "views/ViewRefs.h"
#include "views/components/MyButton.h"

namespace GameEvents {

RewardBarsLogic::RewardBarsLogic() = default;
RewardBarsLogic::~RewardBarsLogic() = default;

// An id of -1 stands for no listener, so a second call, or one before Setup, does nothing.
void RewardBarsLogic::UnbindScrollButton() {
    if (_gameEventBarRefs && _gameEventBarRefs->scrollBtn && _scrollListener >= 0)
        _gameEventBarRefs->scrollBtn->onClick.RemoveListener(_scrollListener);
    _scrollListener = -1;
}

void RewardBarsLogic::Setup(IGameEvent* currentGameEvent, ::Views::Data::EnumView eventTaskEnumView,
                            Views::EventRewardsBarRefs* eventRewardsBarRefs, Views::EventRewardsBarRefs* taskBarRefs,
                            ::Views::ViewRefs* taskViewRefs, const std::vector<Data::EventRewardPtr>& totalRewards) {
    // Has to run before the refs below are replaced: the listener id belongs to the old bar's
    // button, which could not be reached afterwards.
    UnbindScrollButton();
    if (_gameEventsRewardsLogic)
        _gameEventsRewardsLogic->Setup(currentGameEvent, totalRewards);
    _taskEnumView = eventTaskEnumView;
    _gameEvent = currentGameEvent;
    _gameEventBarRefs = eventRewardsBarRefs;
    _taskBarRefs = taskBarRefs;
    _taskViewRefs = taskViewRefs;
    _totalRewards = totalRewards;
    if (_gameEventBarRefs && _gameEventBarRefs->scrollBtn)
        _scrollListener = _gameEventBarRefs->scrollBtn->onClick.AddListener([this] { MenuRewardsScrollClicked(); });
}

void RewardBarsLogic::MenuRewardsScrollClicked() {
    if (_views && _taskEnumView != ::Views::Data::EnumView::None)
        _views->SetActive(_taskEnumView, true);
}

// Expects _gameEvent to be set, which OnUpdate checks first. A star landing without a step change,
// say 7 to 8, redraws just the progress; a new step rebuilds the rewards too.
void RewardBarsLogic::DrawBar(Views::EventRewardsBarRefs* bar, bool nextChanged, bool starsChanged) {
    if (!bar)
        return;
    const Data::EventRewardPtr& next = _gameEvent->NextReward();
    if (nextChanged) {
        bar->Initialize(_items.Get(), _totalRewards, _gameEvent->CompletedRewards(), next);
        bar->DrawRewards(_gameEvent->CompletedRewards(), next);
    }
    if (nextChanged || starsChanged)
        bar->DrawStarsProgress(_gameEvent->CompletedRewards(), next, _gameEvent->StarsVisible());
}

void RewardBarsLogic::OnUpdate() {
    if (!_gameEvent)
        return;
    // Held by value, so the step stays alive and the same through the whole frame.
    const Data::EventRewardPtr next = _gameEvent->NextReward();
    const bool nextChanged = next != _nextReward;
    const bool starsChanged = _gameEvent->StarsVisible() != _starsVisible;
    DrawBar(_gameEventBarRefs.Get(), nextChanged, starsChanged);
    DrawBar(_taskBarRefs.Get(), nextChanged, starsChanged);
    const bool tasksViewActive = _taskViewRefs && _taskViewRefs->isActive;
    if (!_isTasksViewActive && tasksViewActive) {
        // The tasks window's bar was hidden while the step changed, so it is brought to the step as well.
        Common::DelayedCallUtil::DelayedCall(*this, TasksViewScrollDelaySeconds, [this] {
            // This runs after the delay, so the event is checked and its next step read again at
            // that time.
            if (!_gameEvent)
                return;
            for (Views::EventRewardsBarRefs* bar : {_gameEventBarRefs.Get(), _taskBarRefs.Get()})
                if (bar)
                    bar->SetScrollToNextReward(_gameEvent->NextReward());
        });
    }
    if (nextChanged && _gameEventBarRefs) {
        const bool onEventField = _items && _items->field == _gameEvent->EventField();
        _gameEventBarRefs->SetScrollToNextReward(next, onEventField ? ScrollTransitionSeconds : 0.0f);
    }
    // Stored last, because the comparisons above need the previous frame's values.
    _nextReward = next;
    _starsVisible = _gameEvent->StarsVisible();
    _isTasksViewActive = tasksViewActive;
}

} // namespace GameEvents
