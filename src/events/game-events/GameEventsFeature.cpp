#include "events/game-events/GameEventsFeature.h"

namespace GameEvents {

IGameEvent* GameEventsFeature::GetEvent(Data::EnumGameEventType type) const {
    for (IGameEvent* gameEvent : events)
        if (gameEvent && gameEvent->EventType() == type)
            return gameEvent;
    return nullptr;
}

std::vector<IGameEvent*> GameEventsFeature::ActiveEvents() const {
    std::vector<IGameEvent*> active;
    for (IGameEvent* event : events)
        if (event && event->State() == Data::EnumEventState::InProgress)
            active.push_back(event);
    return active;
}

IGameEvent* GameEventsFeature::GetLastCompletedEvent() const {
    IGameEvent* last = nullptr;
    for (IGameEvent* gameEvent : events)
        if (gameEvent && gameEvent->State() == Data::EnumEventState::Completed &&
            (!last || gameEvent->CompleteTicks() > last->CompleteTicks()))
            last = gameEvent;
    return last;
}

std::pair<bool, Data::EnumGameEventType> GameEventsFeature::IsAnyEventActive() const {
    for (IGameEvent* gameEvent : events)
        if (gameEvent && gameEvent->State() == Data::EnumEventState::InProgress)
            return {true, gameEvent->EventType()};
    return {false, Data::EnumGameEventType::None};
}

} // namespace GameEvents
