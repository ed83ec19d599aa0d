// What every timed game event tells the rest of the game, as far as the board and the inventory ask: its
// kind, its state, how long it still runs and when it finished.
#pragma once

#include "events/game-events/EnumEventState.h"
#include "events/game-events/EnumGameEventType.h"

#include <cstdint>

namespace GameEvents {

class IGameEvent {
public:
    virtual ~IGameEvent() = default;
    virtual Data::EnumGameEventType EventType() const = 0;
    virtual Data::EnumEventState State() const = 0;
    // Seconds left while in progress, else 0.
    virtual float EventTimeLeftInSeconds() const = 0;
    // Game-clock ticks of the event's end; 0 while it has not ended.
    virtual int64_t CompleteTicks() const = 0;
    // Tasks completed in this run of the event; an event without tasks has none.
    virtual int32_t CompleteTasksCount() const { return 0; }
};

} // namespace GameEvents
