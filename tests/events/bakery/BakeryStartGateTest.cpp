// The rule that lets the bakery be announced: every condition over a table, the December rule with and
// without a Christmas event, and the one-hour gaps at their edge.
#include "events/bakery/BakeryStartGate.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Bakery::BakeryStartGate;
using Bakery::BakeryStartGateInput;
using Bakery::Data::EnumBakeryState;
using GameEvents::Data::EnumEventState;
using Room::Data::EnumTime;

// The times in the gate's input are in ticks, so the table writes its gaps as multiples of these
// two constants.
constexpr int64_t Hour = platform::TicksPerHour;
constexpr int64_t Minute = platform::TicksPerMinute;

// Every condition holds: a day in June, the dungeon finished two hours ago, nothing else ever finished.
BakeryStartGateInput Open() {
    // Fields not set below keep their defaults, and the "all hold" row proves that those defaults
    // block nothing.
    BakeryStartGateInput in;
    in.localMonth = 6;
    in.state = EnumBakeryState::None;
    in.roomTime = EnumTime::Day;
    in.nowUtc = platform::DateToTicks(2026, 6, 10, 12);
    // Two hours is well past the one-hour gap, so a row that changes something else is never
    // refused because of the dungeon's finish time.
    in.dungeonFinishedTicks = in.nowUtc - 2 * Hour;
    // The gate wants both a finish time and a passed event. A row further down clears only this
    // count and expects the gate to stay shut.
    in.dungeonEventsPassed = 1;
    return in;
}

struct Case {
    std::string name;
    // Gets a fresh Open() input, so a row names only the fields in which it differs from the open
    // state.
    std::function<void(BakeryStartGateInput&)> change;
    bool opens;
};

TEST(BakeryStartGate, OpensOnlyWhenEveryConditionHolds) {
    const Case cases[] = {
        {"all hold", [](auto&) {}, true},
        {"December, Christmas running",
         [](auto& in) {
             in.localMonth = 12;
             in.hasXmasEvent = true;
             in.xmasState = EnumEventState::InProgress;
         },
         false},
        {"December, Christmas not started",
         [](auto& in) {
             // xmasState keeps its default here: in December a Christmas event that exists but has
             // not completed is enough to refuse.
             in.localMonth = 12;
             in.hasXmasEvent = true;
         },
         false},
        {"December, Christmas completed long ago",
         [](auto& in) {
             in.localMonth = 12;
             in.hasXmasEvent = true;
             in.xmasState = EnumEventState::Completed;
             // Two hours satisfies the one-hour gap too, so this row shows that a completed
             // Christmas lifts the December refusal.
             in.xmasFinishTicks = in.nowUtc - 2 * Hour;
         },
         true},
        {"December, Christmas switched off",
         [](auto& in) {
             in.localMonth = 12;
             in.hasXmasEvent = true;
             // Differs from the "not started" row by this flag alone, which turns the result from
             // shut to open.
             in.xmasDisabled = true;
         },
         true},
        {"December without a Christmas event", [](auto& in) { in.localMonth = 12; }, true},
        {"already announced", [](auto& in) { in.state = EnumBakeryState::StartDialog; }, false},
        {"finished", [](auto& in) { in.state = EnumBakeryState::Finished; }, false},
        {"evening in the room", [](auto& in) { in.roomTime = EnumTime::Evening; }, false},
        {"room busy", [](auto& in) { in.roomBusy = true; }, false},
        {"dialog on its way", [](auto& in) { in.dialogIsTryingToShow = true; }, false},
        {"another event running", [](auto& in) { in.anyEventActiveOrPending = true; }, false},
        {"no dungeon finished",
         [](auto& in) {
             in.dungeonFinishedTicks = 0;
             in.dungeonEventsPassed = 0;
         },
         false},
        {"dungeon finish time without a passed event", [](auto& in) { in.dungeonEventsPassed = 0; }, false},
        {"dungeon finished 59 minutes ago", [](auto& in) { in.dungeonFinishedTicks = in.nowUtc - 59 * Minute; }, false},
        {"dungeon finished exactly an hour ago", [](auto& in) { in.dungeonFinishedTicks = in.nowUtc - Hour; }, true},
        {"Christmas finished 59 minutes ago",
         [](auto& in) {
             // The month stays June, so the December rule is out of play and only the gap after
             // Christmas can refuse.
             in.hasXmasEvent = true;
             in.xmasState = EnumEventState::Completed;
             in.xmasFinishTicks = in.nowUtc - 59 * Minute;
         },
         false},
        {"Christmas finished an hour ago",
         [](auto& in) {
             in.hasXmasEvent = true;
             in.xmasState = EnumEventState::Completed;
             // The gap's edge is inclusive: exactly 60 minutes opens the gate, 59 does not. The
             // dungeon and last-event rows have the same edge.
             in.xmasFinishTicks = in.nowUtc - Hour;
         },
         true},
        {"last event finished 59 minutes ago",
         [](auto& in) {
             // The last completed event has its own flag and finish time, checked apart from the
             // Christmas fields, which stay unset here.
             in.hasLastCompletedEvent = true;
             in.lastCompletedEventFinishTicks = in.nowUtc - 59 * Minute;
         },
         false},
        {"last event finished an hour ago",
         [](auto& in) {
             in.hasLastCompletedEvent = true;
             in.lastCompletedEventFinishTicks = in.nowUtc - Hour;
         },
         true},
    };
    for (const Case& c : cases) {
        // Built anew for each row, otherwise one row's change would leak into the next.
        BakeryStartGateInput in = Open();
        c.change(in);
        EXPECT_EQ(BakeryStartGate(in), c.opens) << c.name;
    }
}

} // namespace
