// The Christmas start rule over a table of dates, dungeon records and the other events' states.
#include "events/xmas/XmasStartGate.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Dungeons::Data::DungeonData;
using Dungeons::Data::EnumDungeonEventState;
using GameEvents::Data::EnumEventState;
using platform::DateToTicks;
using platform::TicksPerHour;
using platform::TicksPerMinute;
using Xmas::CheckXmasStartGate;
using Xmas::XmasStartGateInput;
using R = Xmas::XmasStartGateResult;

// Feeds the start gate plain values and compares the reason it returns, without building a scene.
// Each row holds the current time, the dungeon's record, the last event's finish and the state
// flags, with the result they must give. The loop copies a row into a dungeon record and a gate
// input, calls the check once and prints the row's name on a mismatch. A separate test leaves the
// dungeon record out.
struct Case {
    std::string name;
    int64_t now;
    EnumDungeonEventState dungeonState;
    int32_t eventsPassed;
    int64_t dungeonStart;
    int64_t dungeonFinish;
    std::optional<int64_t> lastEventFinish;
    EnumEventState xmasState;
    bool otherEventRunning;
    bool disabled;
    bool canStart;
    R expected;
};

TEST(XmasStartGate, OpensOnlyInDecemberAfterTheDungeonAndTheLastEventsGaps) {
    const int64_t dec1 = DateToTicks(2026, 12, 1);
    const int64_t nov30 = DateToTicks(2026, 11, 30, 23, 59);
    const int64_t jan1 = DateToTicks(2027, 1, 1);
    // Far enough back that a dungeon time set to it never holds the gate closed in these rows.
    const int64_t longAgo = DateToTicks(2026, 10, 1);
    constexpr auto Fin = EnumDungeonEventState::Finished;
    constexpr auto Run = EnumDungeonEventState::InProgress;
    constexpr auto Idle = EnumEventState::None;
    // The first row is open, and most others change one thing from it, so the result names that
    // change. Both gaps include their limit: 23 hours after the dungeon is too recent and 24 is
    // enough, as are 59 and 60 minutes after the last event. With no dungeon event passed, the gap
    // runs from the dungeon's start; after that it runs from the last finish. So the row with two
    // passed is open although its current dungeon began an hour ago.
    const std::vector<Case> cases = {
        {"1 December 00:00", dec1, Fin, 1, longAgo, longAgo, std::nullopt, Idle, false, false, true, R::Open},
        {"30 November 23:59", nov30, Fin, 1, longAgo, longAgo, std::nullopt, Idle, false, false, true, R::NotDecember},
        {"1 January", jan1, Fin, 1, longAgo, longAgo, std::nullopt, Idle, false, false, true, R::NotDecember},
        {"no dungeon event yet", dec1, EnumDungeonEventState::None, 0, 0, 0, std::nullopt, Idle, false, false, true,
         R::NoDungeon},
        {"first dungeon running 23 h", dec1, Run, 0, dec1 - 23 * TicksPerHour, 0, std::nullopt, Idle, false, false,
         true, R::DungeonTooRecent},
        {"first dungeon running 24 h", dec1, Run, 0, dec1 - 24 * TicksPerHour, 0, std::nullopt, Idle, false, false,
         true, R::Open},
        {"dungeon finished 23 h ago", dec1, Fin, 1, longAgo, dec1 - 23 * TicksPerHour, std::nullopt, Idle, false, false,
         true, R::DungeonTooRecent},
        {"a later dungeon running, the last finish 24 h ago", dec1, Run, 2, dec1 - TicksPerHour,
         dec1 - 24 * TicksPerHour, std::nullopt, Idle, false, false, true, R::Open},
        {"bakery finished 59 min ago", dec1, Fin, 1, longAgo, longAgo, dec1 - 59 * TicksPerMinute, Idle, false, false,
         true, R::LastEventTooRecent},
        {"bakery finished 60 min ago", dec1, Fin, 1, longAgo, longAgo, dec1 - 60 * TicksPerMinute, Idle, false, false,
         true, R::Open},
        {"another event running", dec1, Fin, 1, longAgo, longAgo, std::nullopt, Idle, true, false, true,
         R::OtherEventRunning},
        {"already in progress", dec1, Fin, 1, longAgo, longAgo, std::nullopt, EnumEventState::InProgress, false, false,
         true, R::NotIdle},
        {"finished, not yet reset", dec1, Fin, 1, longAgo, longAgo, std::nullopt, EnumEventState::Completed, false,
         false, true, R::NotIdle},
        {"switched off", dec1, Fin, 1, longAgo, longAgo, std::nullopt, Idle, false, true, true, R::Disabled},
        {"reset in this run", dec1, Fin, 1, longAgo, longAgo, std::nullopt, Idle, false, false, false, R::NotThisRun},
    };
    for (const Case& c : cases) {
        DungeonData dungeon;
        dungeon.state = c.dungeonState;
        dungeon.eventsPassed = c.eventsPassed;
        dungeon.dungeonEventStartTicks = c.dungeonStart;
        dungeon.finishedTicks = c.dungeonFinish;
        XmasStartGateInput input;
        input.isDisabled = c.disabled;
        input.canStartXmas = c.canStart;
        input.eventState = c.xmasState;
        input.anyEventActiveOrPending = c.otherEventRunning;
        // The input keeps a pointer to the local record, so the check must run within the same
        // pass of the loop.
        input.dungeon = &dungeon;
        input.nowUtc = c.now;
        // An empty value means no other event has finished, and then there is no gap to wait for.
        input.lastCompletedEventFinish = c.lastEventFinish;
        EXPECT_EQ(CheckXmasStartGate(input), c.expected) << c.name;
    }
}

TEST(XmasStartGate, StaysClosedWithoutADungeonRecord) {
    XmasStartGateInput input;
    // A December date, so the month cannot be what closes the gate. The missing record gives the
    // same result as a record whose state is None.
    input.nowUtc = DateToTicks(2026, 12, 10);
    EXPECT_EQ(CheckXmasStartGate(input), R::NoDungeon);
}

} // namespace
