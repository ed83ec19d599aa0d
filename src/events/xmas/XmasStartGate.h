// The Christmas event's start rule as a pure function: when the door may be placed on the main board. The
// conditions are tested in this order, the first that fails closing the gate: the event is not switched off,
// may still start in this run, is idle; no other event runs or waits; a dungeon event is in progress or
// finished; the UTC month is December; 24 hours have passed since the dungeon's finish (or, while the first
// dungeon event runs, since its start); and 1 hour since the last finished game event.
#pragma once

#include "events/dungeons/DungeonData.h"
#include "events/game-events/EnumEventState.h"

#include <cstdint>
#include <optional>

namespace Xmas {

struct XmasStartGateInput {
    bool isDisabled = false;
    bool canStartXmas = true;
    GameEvents::Data::EnumEventState eventState = GameEvents::Data::EnumEventState::None;
    bool anyEventActiveOrPending = false;
    // None: no dungeon event has run.
    const Dungeons::Data::DungeonData* dungeon = nullptr;
    int64_t nowUtc = 0;
    // The finish (UTC ticks) of the game event that finished last, when there is one.
    std::optional<int64_t> lastCompletedEventFinish;
};

enum class XmasStartGateResult {
    Open,
    Disabled,
    NotThisRun,
    NotIdle,
    OtherEventRunning,
    NoDungeon,
    NotDecember,
    DungeonTooRecent,
    LastEventTooRecent,
};

XmasStartGateResult CheckXmasStartGate(const XmasStartGateInput& input);

} // namespace Xmas
