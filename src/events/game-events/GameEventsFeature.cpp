/*
 * Forwards the registry's questions to the injected IGameEventsRegistry and gives a neutral answer
 * when there is none: an empty list, false with None, or null. The remaining methods are built on
 * those answers and never touch the registry directly, so they need no check of their own.
 */
#include "events/game-events/GameEventsFeature.h"

namespace GameEvents {

GameEventsFeature::GameEventsFeature() = default;
GameEventsFeature::~GameEventsFeature() = default;

std::vector<IGameEvent*> GameEventsFeature::Events() const {
    return _baseLogic ? _baseLogic->Events() : std::vector<IGameEvent*>{};
}

const std::vector<GameEvent>& GameEventsFeature::ActiveEvents() const {
    // Static because a reference is returned: a local vector would be gone before the caller read
    // it.
    static const std::vector<GameEvent> none;
    return _baseLogic ? _baseLogic->ActiveEvents() : none;
}

std::pair<bool, Data::EnumGameEventType> GameEventsFeature::IsAnyEventActiveOrPending() const {
    return _baseLogic ? _baseLogic->IsAnyEventActiveOrPending() : std::pair{false, Data::EnumGameEventType::None};
}

std::pair<bool, Data::EnumGameEventType> GameEventsFeature::IsAnyEventActive() const {
    return _baseLogic ? _baseLogic->IsAnyEventActive() : std::pair{false, Data::EnumGameEventType::None};
}

IGameEvent* GameEventsFeature::GetLastCompletedEvent() const {
    return _baseLogic ? _baseLogic->GetLastCompletedEvent() : nullptr;
}

IGameEvent* GameEventsFeature::GetEvent(Data::EnumGameEventType type) const {
    return _baseLogic ? _baseLogic->GetEvent(type) : nullptr;
}

// Folds the flag and the kind into one value, so callers get an empty optional instead of None.
std::optional<Data::EnumGameEventType> GameEventsFeature::RunningEventType() const {
    const auto [active, type] = IsAnyEventActive();
    return active ? std::optional(type) : std::nullopt;
}

// A running event takes precedence over any completed one; None is left for when there is neither.
Data::EnumGameEventType GameEventsFeature::RunningOrLastEventType() const {
    if (const std::optional<Data::EnumGameEventType> running = RunningEventType())
        return *running;
    const IGameEvent* last = GetLastCompletedEvent();
    return last ? last->EventType() : Data::EnumGameEventType::None;
}

// Empty means that no event is running, which callers can tell apart from a running event with
// zero seconds left.
std::optional<float> GameEventsFeature::RunningEventTimeLeftInSeconds() const {
    const std::optional<Data::EnumGameEventType> running = RunningEventType();
    const IGameEvent* event = running ? GetEvent(*running) : nullptr;
    return event ? std::optional(event->EventTimeLeftInSeconds()) : std::nullopt;
}

bool GameEventsFeature::IsActiveEventField(Items::Data::EnumField field) const {
    for (const GameEvent& event : ActiveEvents())
        if (event.EventField() == field)
            return true;
    return false;
}

// Pays at most one event, the earliest entered on that board. True says that an event was found
// and given the amount, whatever its sign; false says that nothing was paid.
bool GameEventsFeature::AddPointsToEventOnField(Items::Data::EnumField field, int32_t amount,
                                                const std::optional<platform::Rect>& source) const {
    // A copy: paying may change the list.
    const std::vector<GameEvent> active = ActiveEvents();
    for (const GameEvent& event : active)
        if (event.EventField() == field) {
            event.AddPoints(amount, source);
            return true;
        }
    return false;
}

// The adapter owns the handler and drops the event and the state, so a listener has to ask this
// facade for whatever it needs to know.
framework::Connection GameEventsFeature::SubscribeEventStateChanged(std::function<void()> handler) {
    return OnEventStateChanged.Subscribe(
        [handler = std::move(handler)](IGameEvent*, Data::EnumEventState) { handler(); });
}

} // namespace GameEvents
