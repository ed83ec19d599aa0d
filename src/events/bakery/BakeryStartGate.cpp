/*
 * Runs a chain of early refusals over a snapshot of inputs, so the first rule that fails decides
 * and nothing is read or changed elsewhere.
 */
#include "events/bakery/BakeryStartGate.h"

namespace Bakery {

bool BakeryStartGate(const BakeryStartGateInput& in) {
    using GameEvents::Data::EnumEventState;
    if (in.localMonth == 12 && in.hasXmasEvent && in.xmasState != EnumEventState::Completed && !in.xmasDisabled)
        return false;
    if (in.state != Data::EnumBakeryState::None)
        return false;
    if (in.roomTime != Room::Data::EnumTime::Day || in.roomBusy || in.dialogIsTryingToShow)
        return false;
    if (in.anyEventActiveOrPending)
        return false;
    if (in.dungeonFinishedTicks == 0 || in.dungeonEventsPassed == 0)
        return false;
    if (in.nowUtc - in.dungeonFinishedTicks < BakeryStartGapTicks)
        return false;
    // A finish of 0 leaves the whole of nowUtc as the difference, so a Christmas that never
    // finished passes without a flag of its own.
    if (in.nowUtc - in.xmasFinishTicks < BakeryStartGapTicks)
        return false;
    if (in.hasLastCompletedEvent && in.nowUtc - in.lastCompletedEventFinishTicks < BakeryStartGapTicks)
        return false;
    return true;
}

} // namespace Bakery
