/*
 * Runs a cycle of offering and paying ladder steps. Collected counts landed stars and calls
 * GiveRewardIfEnoughStars, which queues the step as a pending reward. OnRewardCollected later
 * spends the stars, records the step and picks the next, and the closing of the rewards window
 * starts another offer. Offers are made only for _gameEvent, the event set up last, while _ladders
 * remembers ladders by event so that a reward from another board can still be paid.
 */
#include "events/game-events/GameEventsRewardsLogic.h"

#include "common/DelayedCallUtil.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameEvents {

GameEventsRewardsLogic::GameEventsRewardsLogic() = default;
GameEventsRewardsLogic::~GameEventsRewardsLogic() = default;

void GameEventsRewardsLogic::OnAwake() {
    if (_collectables)
        _onCollected = _collectables->OnCollected.Subscribe(
            [this](Collectables::EnumCollectable collectable, int32_t amount) { Collected(collectable, amount); });
    // Payment hangs on this subscription alone: without it an offered step would never be recorded
    // or its stars spent, hence the error when the rewards core is absent.
    if (_rewardsCore)
        _onRewardsCollected = _rewardsCore->OnRewardsCollected.Subscribe(
            [this](const Rewards::Data::RewardsData& data) { OnRewardCollected(data); });
    else
        platform::Log::Error("GameEventsRewardsLogic: no pending rewards on the scene; ladder steps cannot be paid");
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe(
            [this](::Views::Data::EnumView view, bool isActive) { ViewsOnSetActive(view, isActive); });
}

void GameEventsRewardsLogic::OnDestroyed() {
    _onCollected.Disconnect();
    _onRewardsCollected.Disconnect();
    _onSetActive.Disconnect();
}

void GameEventsRewardsLogic::Setup(IGameEvent* gameEvent, const Ladder& totalRewards) {
    _gameEvent = gameEvent;
    _totalRewards = totalRewards;
    if (gameEvent)
        _ladders[gameEvent] = totalRewards;
    // The offer comes first, for a step the event already holds. An event without one gets nothing
    // from this call and has its step picked by the next.
    GiveRewardIfEnoughStars();
    SetNextReward();
}

void GameEventsRewardsLogic::RegisterLadder(IGameEvent* gameEvent, const Ladder& totalRewards) {
    if (gameEvent)
        _ladders[gameEvent] = totalRewards;
}

void GameEventsRewardsLogic::SetNextReward() {
    if (_gameEvent)
        SetNextReward(*_gameEvent, _totalRewards);
}

void GameEventsRewardsLogic::SetNextReward(IGameEvent& gameEvent, const Ladder& ladder) {
    const Data::EventRewardPtr& current = gameEvent.NextReward();
    // A step that still has rewards stays, so repeated calls do not move the ladder on; a step
    // without rewards is replaced.
    if (current && current->HasRewards())
        return;
    const auto& paid = gameEvent.CompletedRewards();
    // With nothing paid the id counts as -1, so a step with id 0 qualifies. After paying id 1 of a
    // ladder 0, 1, 2 the search stops at 2. It takes the first match, so the ladder must be sorted
    // by rising id and the paid list kept in order of payment.
    const float lastPaidId = paid.empty() || !paid.back() ? -1.0f : paid.back()->id;
    const auto candidate = std::find_if(ladder.begin(), ladder.end(), [lastPaidId](const Data::EventRewardPtr& step) {
        return step && step->id > lastPaidId;
    });
    if (candidate == ladder.end()) {
        // Raised on each call that finds no step left, so setting up a finished event again
        // repeats it; an empty ladder ends here too.
        gameEvent.RiseAllRewardCompleteEvent();
        return;
    }
    const Data::EventRewardData& step = **candidate;
    // The event gets its own step object, not the ladder's.
    gameEvent.SetNextReward(
        std::make_shared<Data::EventRewardData>(step.id, step.rewards, step.count, step.starsRequired));
}

void GameEventsRewardsLogic::GiveRewardIfEnoughStars() {
    if (!_gameEvent)
        return;
    const Data::EventRewardPtr nextReward = _gameEvent->NextReward();
    if (!nextReward || !nextReward->HasRewards())
        return;
    // Visible stars count here, not the balance, so stars still in flight cannot buy a step.
    if (_gameEvent->StarsVisible() < nextReward->starsRequired)
        return;
    if (_views && _views->IsActiveOrWaiting(RewardsView))
        return;
    if (!_items || _items->field != _gameEvent->EventField())
        return;
    if (!_rewards || !_rewardsCore)
        return;
    // Stars are spent only on collection, so the balance still covers the cost while a reward is
    // pending, and a second call would queue the same step again. A pending record from any
    // event's board blocks the offer.
    const auto& pending = _rewards->rewards;
    if (std::any_of(pending.begin(), pending.end(), [](const Rewards::Data::RewardsData& record) {
            return record.source == Rewards::Data::EnumRewardSource::Event;
        }))
        return;
    _rewardsCore->AddItems(Rewards::Data::EnumRewardSource::Event, _gameEvent->EventField(),
                           _gameEvent->GetFieldForSpawnedItem(), nextReward->Rewards());
}

// With 10 stars, 4 of them visible, and two pieces of 3 in flight, the first landing makes 7 and
// offers nothing; the second makes 10 and tries an offer.
void GameEventsRewardsLogic::Collected(Collectables::EnumCollectable collectable, int32_t amount) {
    if (!_gameEvent || collectable != _gameEvent->CollectableType())
        return;
    _gameEvent->SetStarsVisible(_gameEvent->StarsVisible() + amount);
    // Only the landing that brings every flying star home offers a step.
    if (_gameEvent->StarsVisible() == _gameEvent->Stars())
        GiveRewardIfEnoughStars();
}

// Where two events share a board, the one set up last is preferred; otherwise the first registered
// one is taken.
IGameEvent* GameEventsRewardsLogic::EventOfField(Items::Data::EnumField field) const {
    if (_gameEvent && _gameEvent->EventField() == field)
        return _gameEvent;
    if (!_gameEvents)
        return nullptr;
    for (IGameEvent* gameEvent : _gameEvents->Events())
        if (gameEvent->EventField() == field)
            return gameEvent;
    return nullptr;
}

void GameEventsRewardsLogic::OnRewardCollected(const Rewards::Data::RewardsData& data) {
    if (data.source != Rewards::Data::EnumRewardSource::Event)
        return;
    IGameEvent* gameEvent = EventOfField(data.sourceField);
    if (!gameEvent) {
        platform::Log::Error(fmt::format("An event reward of board {} was collected, but no event plays there; "
                                         "no ladder step is recorded",
                                         static_cast<int>(data.sourceField)));
        return;
    }
    const auto ladder = _ladders.find(gameEvent);
    // A reward saved before a restart, collected before its event was set up: its step is still the one
    // worked towards, or (for an event that does not keep it) the first unpaid step of its ladder.
    if (!gameEvent->NextReward() && ladder != _ladders.end())
        SetNextReward(*gameEvent, ladder->second);
    // Held as a copy, because clearing the event's step further down would empty a reference to
    // it.
    const Data::EventRewardPtr paid = gameEvent->NextReward();
    if (!paid) {
        platform::Log::Error("An event reward was collected while its event works towards no step; no stars are spent");
        return;
    }
    // Both counts drop by the same cost, so the difference between them, the stars in flight,
    // stays as it was: 13 and 13 with a cost of 10 become 3 and 3.
    gameEvent->SetStars(gameEvent->Stars() - paid->starsRequired);
    gameEvent->SetStarsVisible(gameEvent->StarsVisible() - paid->starsRequired);
    std::vector<Data::EventRewardPtr> completed = gameEvent->CompletedRewards();
    completed.push_back(paid);
    gameEvent->SetCompletedRewards(std::move(completed));
    // Listeners run when the stars are spent and the step is recorded, but NextReward still
    // returns the paid step.
    gameEvent->RiseOnRewardGivenEvent(paid);
    // The step has to be cleared, since SetNextReward keeps one that still has rewards. It also
    // has to be on the paid list already, because the search starts from the last paid id.
    gameEvent->SetNextReward(nullptr);
    if (gameEvent == _gameEvent)
        SetNextReward();
    else if (ladder != _ladders.end())
        SetNextReward(*gameEvent, ladder->second);
}

// Offers the next step when no further star will land to trigger it: with 25 stars and steps of 10
// and 12, paying the first leaves 15, and closing the window brings up the second.
void GameEventsRewardsLogic::ViewsOnSetActive(::Views::Data::EnumView view, bool isActive) {
    if (view != RewardsView || isActive)
        return;
    // In the next frame: the window closes while its rewards are being collected, before the step is paid.
    Common::DelayedCallUtil::SkipFrame(*this, [this] { GiveRewardIfEnoughStars(); });
}

} // namespace GameEvents
