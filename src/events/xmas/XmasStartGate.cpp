/*
 * Answers from the input alone, with the current time passed in as nowUtc, so the same input gives
 * the same result. The early returns report the first obstacle, and the later ones rely on the
 * dungeon being present.
 */
#include "events/xmas/XmasStartGate.h"

#include "platform/core/Clock.h"

namespace Xmas {

using Dungeons::Data::EnumDungeonEventState;
using GameEvents::Data::EnumEventState;

XmasStartGateResult CheckXmasStartGate(const XmasStartGateInput& input) {
    using R = XmasStartGateResult;
    if (input.isDisabled)
        return R::Disabled;
    if (!input.canStartXmas)
        return R::NotThisRun;
    if (input.eventState != EnumEventState::None)
        return R::NotIdle;
    if (input.anyEventActiveOrPending)
        return R::OtherEventRunning;
    const Dungeons::Data::DungeonData* dungeon = input.dungeon;
    if (!dungeon ||
        (dungeon->state != EnumDungeonEventState::InProgress && dungeon->state != EnumDungeonEventState::Finished))
        return R::NoDungeon;
    if (platform::TicksToDate(input.nowUtc).month != 12)
        return R::NotDecember;
    // Once an event has passed, the finish time counts even while another dungeon runs: InProgress
    // with eventsPassed 1 uses finishedTicks, with 0 the start.
    const bool countFromFinish = dungeon->state == EnumDungeonEventState::Finished || dungeon->eventsPassed >= 1;
    const int64_t since = countFromFinish ? dungeon->finishedTicks : dungeon->dungeonEventStartTicks;
    // Exactly 24 hours passes.
    if (input.nowUtc - since < 24 * platform::TicksPerHour)
        return R::DungeonTooRecent;
    // No earlier event means no wait; 59 minutes after one is too soon, 60 is enough.
    if (input.lastCompletedEventFinish && input.nowUtc - *input.lastCompletedEventFinish < platform::TicksPerHour)
        return R::LastEventTooRecent;
    return R::Open;
}

} // namespace Xmas
