// What the board, its save, the inventory and the tasks ask of the timed game events (implemented by
// GameEventsFeature, found by injection): which event runs, how long it has left, which board it is played
// on, and paying points to it. Without the events on the scene no event runs.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/EnumGameEventType.h"

#include "framework/Event.h"

#include "platform/core/Math.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace GameEvents {

class IGameEventsState {
public:
    // The kind of the first event in progress; none while no event is in progress.
    virtual std::optional<Data::EnumGameEventType> RunningEventType() const = 0;
    // The running event's kind, else the kind of the event that finished last; None when there is neither.
    virtual Data::EnumGameEventType RunningOrLastEventType() const = 0;
    // The seconds the running event has left; none while no event is in progress.
    virtual std::optional<float> RunningEventTimeLeftInSeconds() const = 0;
    // An event in progress is played on that board.
    virtual bool IsActiveEventField(Items::Data::EnumField field) const = 0;
    // Pays the points to the first event in progress played on field (flying from source); false when none is.
    virtual bool AddPointsToEventOnField(Items::Data::EnumField field, int32_t amount,
                                         const std::optional<platform::Rect>& source) const = 0;
    // Calls handler whenever an event changes its state.
    [[nodiscard]] virtual framework::Connection SubscribeEventStateChanged(std::function<void()> handler) = 0;

protected:
    ~IGameEventsState() = default;
};

} // namespace GameEvents
