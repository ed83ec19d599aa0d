// When the alchemy event may start: sound settings, not running, the player's level reached, no timed
// game event running or waiting, and the pause after the last run over.
#include "events/alchemy/AlchemyStartGate.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

namespace {

using namespace Alchemy::Events;

TEST(AlchemyStartGate, StartsOnlyWhenEveryConditionHolds) {
    // Level 3, a run of 7 days and a pause of 7 days.
    const AlchemyEventSettings settings{3, 7, 7};
    const int64_t now = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
    const int64_t day = platform::TicksPerDay;
    // lastEndTime keeps its initial value, which the gate takes as no earlier run, so the pause
    // doesn't apply.
    AlchemyStartState base;
    base.playerLevel = 3;
    base.nowUtc = now;
    struct Case {
        const char* name;
        void (*change)(AlchemyStartState&, int64_t now, int64_t day);
        bool starts;
    };
    // The pause is tested to the tick: an end 7 days less one tick ago still blocks, exactly 7
    // days ago allows the start. An end one day in the future blocks too.
    const Case cases[] = {
        {"first run at the level", [](AlchemyStartState&, int64_t, int64_t) {}, true},
        {"below the level", [](AlchemyStartState& s, int64_t, int64_t) { s.playerLevel = 2; }, false},
        {"already running", [](AlchemyStartState& s, int64_t, int64_t) { s.isEventActive = true; }, false},
        {"refused settings", [](AlchemyStartState& s, int64_t, int64_t) { s.settingsValid = false; }, false},
        {"another event runs", [](AlchemyStartState& s, int64_t, int64_t) { s.otherEventRunning = true; }, false},
        {"pause not over", [](AlchemyStartState& s, int64_t n, int64_t d) { s.lastEndTime = n - 7 * d + 1; }, false},
        {"pause just over", [](AlchemyStartState& s, int64_t n, int64_t d) { s.lastEndTime = n - 7 * d; }, true},
        {"an end ahead of the clock", [](AlchemyStartState& s, int64_t n, int64_t d) { s.lastEndTime = n + d; }, false},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so no change carries over to the next.
        AlchemyStartState state = base;
        c.change(state, now, day);
        EXPECT_EQ(CanStartAlchemy(settings, state), c.starts) << c.name;
    }
    // A run started on 26 December at 08:00 ends on 2 January at 08:00.
    EXPECT_EQ(AlchemyEndTime(settings, now), now + 7 * day);
    // A length of 0 days is raised to one day, so a run never ends at the moment it starts.
    EXPECT_EQ(AlchemyEndTime(AlchemyEventSettings{3, 0, 7}, now), now + day);
}

} // namespace
