// The astronomy event's start rule as a pure function: when its door may be placed on the main board. The
// conditions are tested in this order, the first that fails closing the gate: the event is idle; no game
// event runs or waits; the bakery event has finished; in December (local clock) the Christmas event has been
// completed or is switched off; and the gap has passed since the last finished game event (UTC).
#pragma once

#include "events/game-events/EnumEventState.h"

#include <cstdint>
#include <optional>

namespace Astronomy {

struct AstronomyStartGateInput {
    GameEvents::Data::EnumEventState eventState = GameEvents::Data::EnumEventState::None;
    bool anyEventActiveOrPending = false;
    bool bakeryFinished = false;
    // Month 1..12 of the local game clock.
    int localMonth = 1;
    GameEvents::Data::EnumEventState xmasState = GameEvents::Data::EnumEventState::None;
    bool xmasDisabled = false;
    int64_t nowUtc = 0;
    // The finish (UTC ticks) of the game event that finished last, when there is one.
    std::optional<int64_t> lastCompletedEventFinish;
    int32_t lastEventDelayInSeconds = 0;
};

enum class AstronomyStartGateResult {
    Open,
    NotIdle,
    OtherEventRunning,
    BakeryNotFinished,
    ChristmasFirst,
    LastEventTooRecent,
};

AstronomyStartGateResult CheckAstronomyStartGate(const AstronomyStartGateInput& input);

} // namespace Astronomy
