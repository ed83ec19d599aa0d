// What every timed game event tells the rest of the game, as far as the board and the inventory ask: its
// kind, its state, how long it still runs and when it finished; and, for the quest rewards, its own board
// and its points (stars). An event without a board of its own answers None and takes no points.
#pragma once

#include "events/game-events/EnumEventState.h"
#include "events/game-events/EnumGameEventType.h"
#include "items/data/EnumField.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <optional>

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
    // The board the event plays on.
    virtual Items::Data::EnumField EventField() const { return Items::Data::EnumField::None; }
    // Adds points; the rectangle, when given, is where their fly effect starts.
    virtual void AddPoints(int32_t, const std::optional<platform::Rect>&) {}
    // Tasks completed in this run of the event; an event without tasks has none.
    virtual int32_t CompleteTasksCount() const { return 0; }
};

} // namespace GameEvents
