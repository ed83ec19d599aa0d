/*
 * Holds the Christmas event's state and connects the tasks, the reward ladder and the screen to
 * it. OnAwake prepares the ladder and the task subscription; from then on a completed task is
 * announced through the base class and counted. The state decides the time left and the chest that
 * receives bought goods, while the next ladder step decides the board for its reward. Queries that
 * reach into the scene return null or false when a reference is unset, so callers must check
 * buttons and canvases before use.
 */
#include "events/xmas/XmasFeature.h"

#include "events/xmas/views/XmasTasksView.h"

#include "events/game-events/GameEventsRewardsLogic.h"
#include "items/data/EnumText.h"
#include "views/ViewRefs.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Xmas {

using GameEvents::Data::EnumEventState;
using Items::Data::EnumField;

XmasFeature::XmasFeature() {
    // The caretaker is given addresses of this object's own members, so the feature must stay at
    // one address for as long as the caretaker uses them.
    tasksCaretaker.SetConfig(&tasksConfig);
    tasksCaretaker.rewardsCaretaker = Tasks::TasksRewardsCaretaker::Default(&_rewardPayers);
}

XmasFeature::~XmasFeature() = default;

void XmasFeature::OnAwake() {
    tasksCaretaker.SetConfig(&tasksConfig);
    // The ladder must be built before RegisterLadder below and before SetupRewardsBarsLogic, since
    // both pass on _ladder and not the raw config.
    _ladder = GameEvents::Data::ValidatedLadder(rewardsConfig.eventRewards, "XmasRewardsConfig");
    _onTaskCompleted =
        tasksCaretaker.OnTaskCompleted.Subscribe([this](const XmasTasksCaretaker::TaskPtr&, const auto*) {
            RaiseTaskComplete();
            ++completedTasksCount;
        });
    // Known to the ladder before any set-up, so a reward collected after a restart picks the next step.
    if (_rewardBarsLogic)
        _rewardBarsLogic->RegisterLadder(this, _ladder);
}

void XmasFeature::OnDestroyed() {
    // The callback captures this, so it is disconnected before the caretaker is disposed and the
    // feature goes away.
    _onTaskCompleted.Disconnect();
    tasksCaretaker.Dispose();
}

float XmasFeature::EventTimeLeftInSeconds() const {
    // Gives 0 unless the event is in progress, so 0 can also mean that it has not started or that
    // no clock is injected. One day after the start, 20 days remain: 17,280,000,000,000 ticks /
    // 1e7 = 1,728,000 seconds.
    if (_eventState != EnumEventState::InProgress || !_time)
        return 0.0f;
    // The difference of two tick counts, converted once.
    return static_cast<float>(static_cast<double>(_eventStartTicks + EventDurationTicks - _time->nowUtc) / 1e7);
}

bool XmasFeature::IsActive() const {
    const Refs::XmasViewRefs* refs = view.Get();
    const ::Views::ViewRefs* screen = refs ? refs->view.Get() : nullptr;
    return screen && screen->isActive;
}

Items::Data::EnumField XmasFeature::ChestField() const {
    return _eventState == GameEvents::Data::EnumEventState::InProgress ? Items::Data::EnumField::Xmas
                                                                       : Items::Data::EnumField::Main;
}

void XmasFeature::SetIsActive(bool isActive) {
    // Compared with what the screen shows, not with a stored flag; asking for the current state
    // again neither touches the view nor raises the event.
    if (isActive == IsActive())
        return;
    if (_view) {
        if (isActive)
            _view->ShowView();
        else
            _view->HideView();
    }
    RaiseActiveSet(isActive);
}

void XmasFeature::AddPoints(int32_t amount, const std::optional<platform::Rect>& source) {
    OnPointsAdded.Invoke(amount);
    GameEventBase::AddPoints(amount, source);
}

EnumField XmasFeature::GetFieldForSpawnedItem() const {
    const GameEvents::Data::EventRewardPtr& next = NextReward();
    const std::vector<Items::Data::ItemTypeAndLevel> rewards =
        next ? next->Rewards() : std::vector<Items::Data::ItemTypeAndLevel>{};
    const Items::Data::ItemTypeAndLevel item = rewards.empty() ? Items::Data::ItemTypeAndLevel() : rewards.front();
    // The board is chosen by type alone, so the item's level plays no part. Only the first item of
    // the step is looked at: a step with two items goes as a whole to the first one's board.
    if (_itemsFeature)
        for (const Items::Settings::ItemSettings& settings : _itemsFeature->settings.items)
            if (settings.type == item.type) {
                if (!settings.fields.empty() && settings.fields.front() != EnumField::None)
                    return settings.fields.front();
                // The first settings entry of the type decides; when it names no board, the search
                // ends and the fallback below applies.
                break;
            }
    // No board to send the step to would lose it: the main board's chest takes it.
    platform::Log::Error(
        fmt::format("Can't find settings of item {0}; the reward goes to the main board's chest", item.ToString()));
    return EnumField::Main;
}

namespace {

// The card at the top of the tasks window's built cards (the one built last).
Views::XmasTaskView* FirstCard(const platform::Ref<Views::XmasTasksView>& window) {
    const Views::XmasTasksView* tasks = window.Get();
    if (!tasks)
        return nullptr;
    const std::vector<Views::XmasTaskView*> cards = tasks->TasksViews();
    return cards.empty() ? nullptr : cards.front();
}

} // namespace

platform::ui::Button* XmasFeature::CompleteButton() const {
    Views::XmasTaskView* card = FirstCard(tasksView);
    return card ? card->completeButton.Get() : nullptr;
}

platform::ui::Button* XmasFeature::DebugCompleteButton() const {
    Views::XmasTaskView* card = FirstCard(tasksView);
    return card ? card->debugButton.Get() : nullptr;
}

platform::ui::Canvas* XmasFeature::CompleteButtonCanvas() const {
    Views::XmasTaskView* card = FirstCard(tasksView);
    return card ? card->CompleteButtonCanvas() : nullptr;
}

platform::ui::Button* XmasFeature::OpenQuestsButton() const {
    const Refs::XmasViewRefs* refs = view.Get();
    return refs ? refs->openTasksBtn.Get() : nullptr;
}

platform::ui::Canvas* XmasFeature::OpenQuestsButtonCanvas() const {
    const Refs::XmasViewRefs* refs = view.Get();
    return refs ? refs->openTasksCanvas.Get() : nullptr;
}

void XmasFeature::SetupRewardsBarsLogic() {
    if (_rewardBarsLogic)
        _rewardBarsLogic->Setup(this, _ladder);
}

void XmasFeature::ChangeEventState(EnumEventState state) {
    // Stored before the event is raised, so listeners that read EventState already see the new
    // value. No transition is checked here; the caller keeps the order of states.
    _eventState = state;
    RaiseStateChanged(state);
}

void XmasFeature::ResetXmasEvent() {
    // Only the state changes here; the start and finish stamps are left as they are. Listeners of
    // OnResetXmasEvent already find the event idle.
    ChangeEventState(EnumEventState::None);
    OnResetXmasEvent.Invoke();
}

} // namespace Xmas
