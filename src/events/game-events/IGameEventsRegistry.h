// The registry's queries that GameEventsFeature forwards; GameEventsBaseLogic answers them.
#pragma once

#include "items/data/EnumGameEventType.h"
#include "events/game-events/GameEvent.h"
#include "events/game-events/IGameEvent.h"

#include <utility>
#include <vector>

namespace GameEvents {

class IGameEventsRegistry {
public:
    virtual ~IGameEventsRegistry() = default;
    virtual std::vector<IGameEvent*> Events() const = 0;
    // This is a reference, while Events builds a separate list for its caller. Copy it before a
    // step that may change which events are active, or a loop over it may see the list change
    // underneath.
    virtual const std::vector<GameEvent>& ActiveEvents() const = 0;
    virtual std::pair<bool, Data::EnumGameEventType> IsAnyEventActiveOrPending() const = 0;
    virtual std::pair<bool, Data::EnumGameEventType> IsAnyEventActive() const = 0;
    virtual IGameEvent* GetLastCompletedEvent() const = 0;
    virtual IGameEvent* GetEvent(Data::EnumGameEventType type) const = 0;
};

} // namespace GameEvents
