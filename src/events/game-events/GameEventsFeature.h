// The registry of timed game events, as far as the board and the inventory ask: which events exist,
// whether one is in progress, which finished last, and a notification when one changes state. The events
// register themselves when they wake.
#pragma once

#include "framework/Event.h"
#include "events/game-events/EnumEventState.h"
#include "events/game-events/EnumGameEventType.h"
#include "events/game-events/IGameEvent.h"

#include "framework/SingleBehaviour.h"

#include <utility>
#include <vector>

namespace GameEvents {

class GameEventsFeature : public framework::SingleBehaviour {
public:
    // In registration order; the events stay registered as long as they live.
    std::vector<IGameEvent*> events;
    framework::Event<IGameEvent*, Data::EnumEventState> OnEventStateChanged;
    // A registered event completed one of its tasks.
    framework::Event<IGameEvent*> OnTaskComplete;

    // The registered event of that kind, or none.
    IGameEvent* GetEvent(Data::EnumGameEventType type) const;
    // Among the completed events the one that finished last (the first in order on a tie), or none.
    IGameEvent* GetLastCompletedEvent() const;
    // The running events (in progress), in registration order.
    std::vector<IGameEvent*> ActiveEvents() const;
    // (true, kind) of the first event in progress, else (false, None).
    std::pair<bool, Data::EnumGameEventType> IsAnyEventActive() const;
};

} // namespace GameEvents
