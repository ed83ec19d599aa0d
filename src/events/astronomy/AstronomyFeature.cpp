/*
 * Holds the event's state and answers questions about it, while tasks, upgrades, screens and
 * reward bars are handled by the injected logics it forwards to. Waking builds the reward ladder,
 * which SetupRewardBars later hands on, so it has to run first. The time getters depend on
 * eventState: a start is given out only in progress, a finish only once completed, and 0
 * otherwise. A missing logic turns a forwarded call into a no-op or a neutral answer such as 0,
 * false or an empty list.
 */
#include "events/astronomy/AstronomyFeature.h"

#include "views/ViewRefs.h"

#include "platform/core/Log.h"

namespace Astronomy {

using GameEvents::Data::EnumEventState;

AstronomyFeature::AstronomyFeature() = default;
AstronomyFeature::~AstronomyFeature() = default;

void AstronomyFeature::OnAwake() {
    _ladder = GameEvents::Data::ValidatedLadder(tasksSettings.eventRewards, "AstronomyTasksSettings.eventRewards");
    // Known to the ladder before any set-up, so a reward collected after a restart picks the next step.
    if (_rewardsLogic)
        _rewardsLogic->RegisterLadder(this, _ladder);
}

float AstronomyFeature::EventTimeLeftInSeconds() const {
    if (eventState != EnumEventState::InProgress || !_time)
        return 0.0f;
    // One second is 10,000,000 ticks. Widening to 64 bits comes before the multiplication: 3600
    // seconds already make 36,000,000,000 ticks, beyond a 32-bit integer.
    const int64_t end = eventStartTicks + int64_t{settings.durationInSeconds} * 10'000'000LL;
    // The difference of two tick counts, converted once.
    return static_cast<float>(static_cast<double>(end - _time->nowUtc)) / 10'000'000.0f;
}

int64_t AstronomyFeature::EventFinishDate() const {
    return eventState == EnumEventState::Completed ? eventFinishDate : 0;
}

int64_t AstronomyFeature::EventStartTicks() const {
    return eventState == EnumEventState::InProgress ? eventStartTicks : 0;
}

bool AstronomyFeature::IsActive() const {
    const AstronomyViewRefs* refs = view.Get();
    const ::Views::ViewRefs* screen = refs ? refs->view.Get() : nullptr;
    return screen && screen->isActive;
}

void AstronomyFeature::SetIsActive(bool isActive) {
    // Compared with what the screen shows, not with a stored flag, so a repeated request raises no
    // second event.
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

void AstronomyFeature::ChangeEventState(EnumEventState state) {
    eventState = state;
    RaiseStateChanged(state);
}

void AstronomyFeature::SetupRewardBars() {
    AstronomyViewRefs* screen = view.Get();
    AstronomyTasksViewRefs* tasks = tasksView.Get();
    // Both bars need the screen and the tasks page; if either is missing, the ladder is still set
    // up through the rewards logic, without bars.
    if (_rewardBarsLogic && screen && tasks && tasks->tasksPage)
        _rewardBarsLogic->Setup(this, ::Views::Data::EnumView::AstronomyTasks, screen->rewardBar.Get(),
                                tasks->tasksPage->rewardsBar.Get(), tasks->view.Get(), _ladder);
    else if (_rewardsLogic)
        _rewardsLogic->Setup(this, _ladder);
}

bool AstronomyFeature::CompleteTask(const TaskPtr& handedIn) {
    // A copy: the caller may pass an entry of the offer, which the hand-in removes.
    const TaskPtr task = handedIn;
    // A refused hand-in leaves before the event is raised, so listeners hear only of accepted
    // tasks.
    if (!_tasks || !_tasks->CompleteTask(task))
        return false;
    RaiseTaskComplete();
    return true;
}

int32_t AstronomyFeature::GetItemLevel(Items::Data::EnumItemType type) const {
    for (const UpgradePtr& record : upgradesData)
        if (record && record->current.type == type)
            return record->current.level;
    return -1;
}

void AstronomyFeature::AdvanceUpgrade(Items::Data::ItemTypeAndLevel generator, Items::Data::ItemTypeAndLevel resource,
                                      uint16_t amount) {
    if (_upgradesLogic)
        _upgradesLogic->AdvanceUpgrade(generator, resource, amount);
}

void AstronomyFeature::ForceUpgrade(Items::Data::ItemTypeAndLevel generator, int32_t upgradePrice) {
    if (_upgradesLogic)
        _upgradesLogic->ForceUpgrade(generator, upgradePrice);
}

int32_t AstronomyFeature::ForceUpgradePrice(const Data::AstronomyUpgradeData& record) const {
    return _upgradesLogic ? _upgradesLogic->ForceUpgradePrice(record) : 0;
}

std::vector<const Settings::AstronomyUpgradePackSettings*> AstronomyFeature::GetPacksListByIndex(int index) {
    return _upgradesLogic ? _upgradesLogic->GetPacksListByIndex(index)
                          : std::vector<const Settings::AstronomyUpgradePackSettings*>{};
}

void AstronomyFeature::ResetDisposables() {
    // Upgrade records, task counters and the event state itself stay as they are.
    SetCompletedRewards({});
    SetStars(0);
    SetStarsVisible(0);
    tasksInProgress = {};
}

} // namespace Astronomy
