// The rule that lets the bakery event be announced, as a pure function of what it reads: not in a December
// whose Christmas event still runs, the bakery not started, the room at day time and idle, no dialog on its
// way, no other event running, the dungeon event finished at least once, and an hour since the latest dungeon
// finish, Christmas finish and finish of any event. Tested in this order.
#pragma once

#include "events/bakery/EnumBakeryState.h"
#include "events/game-events/EnumEventState.h"
#include "meta/room/EnumTime.h"

#include <cstdint>

namespace Bakery {

struct BakeryStartGateInput {
    // Month (1-12) of the local game clock.
    int localMonth = 1;
    // A Christmas event is registered; without one December waits for nothing.
    bool hasXmasEvent = false;
    GameEvents::Data::EnumEventState xmasState = GameEvents::Data::EnumEventState::None;
    bool xmasDisabled = false;
    Data::EnumBakeryState state = Data::EnumBakeryState::None;
    Room::Data::EnumTime roomTime = Room::Data::EnumTime::None;
    bool roomBusy = false;
    bool dialogIsTryingToShow = false;
    bool anyEventActiveOrPending = false;
    // From the dungeon's record; both 0 when there is none.
    int64_t dungeonFinishedTicks = 0;
    int32_t dungeonEventsPassed = 0;
    int64_t nowUtc = 0;
    // UTC ticks of the Christmas finish; 0 when it never finished.
    int64_t xmasFinishTicks = 0;
    bool hasLastCompletedEvent = false;
    int64_t lastCompletedEventFinishTicks = 0;
};

// One hour in ticks: the gap after a dungeon, Christmas or any event's finish.
inline constexpr int64_t BakeryStartGapTicks = 36'000'000'000LL;

bool BakeryStartGate(const BakeryStartGateInput& input);

} // namespace Bakery
