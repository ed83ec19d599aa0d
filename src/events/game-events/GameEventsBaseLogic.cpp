/*
 * Keeps the list of running events current and passes each event's notifications on to the facade.
 * Subscribe ties one lambda per notification to each event, and the lambda adds the event itself,
 * which the raw notification does not carry. State reports and the replay after loading both go
 * through EventStateSet, which adds to and erases from the running list. The lookups at the end do
 * not use that list: they ask each event for its state on every call.
 */
#include "events/game-events/GameEventsBaseLogic.h"

#include <algorithm>

namespace GameEvents {

GameEventsBaseLogic::GameEventsBaseLogic() = default;
GameEventsBaseLogic::~GameEventsBaseLogic() = default;

void GameEventsBaseLogic::OnAwake() {
    // SetEvents reads this flag: before waking it only stores the events, and the Subscribe below
    // picks them up; afterwards it has to subscribe by itself.
    _awake = true;
    Subscribe();
    if (_saveAndLoadData)
        _onAllDataLoaded = _saveAndLoadData->OnAllDataLoaded.Subscribe([this](bool result) { AllDataLoaded(result); });
}

void GameEventsBaseLogic::OnDestroyed() {
    // The lambdas hold a bare `this`, so the connections have to go before the component does.
    _connections.clear();
    _onAllDataLoaded.Disconnect();
}

void GameEventsBaseLogic::SetEvents(const std::vector<IGameEvent*>& events) {
    _events = events;
    // The list restarts empty; an event enters it with its next InProgress report or with the
    // replay after loading.
    _activeEvents.clear();
    if (_awake)
        Subscribe();
}

void GameEventsBaseLogic::Subscribe() {
    // Dropping the old connections first lets this run again after SetEvents; otherwise an event
    // kept in the list would be relayed twice.
    _connections.clear();
    for (IGameEvent* gameEvent : _events) {
        if (!gameEvent)
            continue;
        _connections.push_back(gameEvent->OnStateChanged().Subscribe([this, gameEvent](Data::EnumEventState state) {
            // The running list first, so that the registry's listeners see it up to date.
            EventStateSet(state, gameEvent);
            if (_gameEvents)
                _gameEvents->OnEventStateChangedInvoker(gameEvent, state);
        }));
        _connections.push_back(gameEvent->OnActiveSet().Subscribe([this, gameEvent](bool isActive) {
            if (_gameEvents)
                _gameEvents->OnEventSetActiveInvoker(gameEvent, isActive);
        }));
        _connections.push_back(gameEvent->OnTaskComplete().Subscribe([this, gameEvent] {
            if (_gameEvents)
                _gameEvents->OnTaskCompleteInvoker(gameEvent);
        }));
        _connections.push_back(
            gameEvent->OnNextRewardSet().Subscribe([this, gameEvent](const Data::EventRewardPtr& nextReward) {
                if (_gameEvents)
                    _gameEvents->OnNextRewardSetInvoker(gameEvent, nextReward);
            }));
    }
}

// The load result is not consulted: the states are replayed whether it is true or false.
void GameEventsBaseLogic::AllDataLoaded(bool) {
    // Silent: the events loaded their states from the save without raising anything.
    for (IGameEvent* gameEvent : _events)
        if (gameEvent)
            EventStateSet(gameEvent->EventState(), gameEvent);
}

// Repeated reports are harmless. With A and B running, another InProgress from A leaves the order
// A, B, while Completed from A erases it and leaves B; a second Completed finds nothing to erase.
void GameEventsBaseLogic::EventStateSet(Data::EnumEventState state, IGameEvent* gameEvent) {
    const GameEvent entry(gameEvent);
    const auto found = std::find(_activeEvents.begin(), _activeEvents.end(), entry);
    if (state == Data::EnumEventState::InProgress) {
        if (found == _activeEvents.end())
            _activeEvents.push_back(entry);
    } else if (found != _activeEvents.end()) {
        _activeEvents.erase(found);
    }
}

// Null entries are dropped here, so callers use the pointers without checking them.
std::vector<IGameEvent*> GameEventsBaseLogic::Events() const {
    std::vector<IGameEvent*> events;
    for (IGameEvent* gameEvent : _events)
        if (gameEvent)
            events.push_back(gameEvent);
    return events;
}

std::pair<bool, Data::EnumGameEventType> GameEventsBaseLogic::IsAnyEventActiveOrPending() const {
    for (IGameEvent* gameEvent : _events)
        if (gameEvent && (gameEvent->EventState() == Data::EnumEventState::Pending ||
                          gameEvent->EventState() == Data::EnumEventState::InProgress))
            return {true, gameEvent->EventType()};
    return {false, Data::EnumGameEventType::None};
}

std::pair<bool, Data::EnumGameEventType> GameEventsBaseLogic::IsAnyEventActive() const {
    for (IGameEvent* gameEvent : _events)
        if (gameEvent && gameEvent->EventState() == Data::EnumEventState::InProgress)
            return {true, gameEvent->EventType()};
    return {false, Data::EnumGameEventType::None};
}

IGameEvent* GameEventsBaseLogic::GetLastCompletedEvent() const {
    // The comparison is strict, so a later entry wins only by finishing later: finishes at 10, 20
    // and 20 give the second event.
    IGameEvent* last = nullptr;
    for (IGameEvent* gameEvent : _events)
        if (gameEvent && gameEvent->EventState() == Data::EnumEventState::Completed &&
            (!last || last->EventFinishDate() < gameEvent->EventFinishDate()))
            last = gameEvent;
    return last;
}

IGameEvent* GameEventsBaseLogic::GetEvent(Data::EnumGameEventType type) const {
    for (IGameEvent* gameEvent : _events)
        if (gameEvent && gameEvent->EventType() == type)
            return gameEvent;
    return nullptr;
}

} // namespace GameEvents
