/*
 * Pins down tick-based calendar arithmetic, time zone conversion, the hand-advanced clock and the
 * seeded random source against values known beforehand. The calendar cases run in both directions,
 * so neither conversion can drift without the other showing it. The zone test changes the
 * process's TZ variable and must put it back at its end.
 */
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

TEST(Clock, CalendarRoundTripsKnownDates) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t ticks;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, UnixEpochTicks},
        {2000, 2, 29, 12, 30, 15, 630'874'242'150'000'000},
        {2026, 12, 26, 8, 0, 0, 639'338'688'000'000'000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateToTicks(c.y, c.mo, c.d, c.h, c.mi, c.s), c.ticks) << c.y;
        const DateParts p = TicksToDate(c.ticks);
        EXPECT_EQ(p.year, c.y);
        EXPECT_EQ(p.month, c.mo);
        EXPECT_EQ(p.day, c.d);
        EXPECT_EQ(p.hour, c.h);
        EXPECT_EQ(p.minute, c.mi);
        EXPECT_EQ(p.second, c.s);
    }
    EXPECT_EQ(TicksToDate(DateToTicks(2026, 12, 26)).dayOfWeek, 6); // a Saturday
}

TEST(Clock, LocalZoneFollowsTz) {
    const char* old = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer getenv returned; afterwards
    // the pointer is only tested for null.
    std::string saved = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    const int64_t winter = DateToTicks(2026, 1, 15, 12);
    const int64_t summer = DateToTicks(2026, 7, 15, 12);
    EXPECT_EQ(LocalOffsetTicks(winter), TicksPerHour);
    EXPECT_EQ(LocalOffsetTicks(summer), 2 * TicksPerHour);
    EXPECT_EQ(LocalToUtcTicks(UtcToLocalTicks(summer)), summer);
    int64_t parsed = 0;
    // Text without a zone is read as local time: 13:00 in Berlin's winter, one hour ahead, is
    // 12:00 UTC.
    ASSERT_TRUE(ParseIso8601("2026-01-15T13:00:00", parsed));
    EXPECT_EQ(parsed, winter);
    ASSERT_TRUE(ParseIso8601("2026-01-15T12:00:00Z", parsed));
    EXPECT_EQ(parsed, winter);
    EXPECT_FALSE(ParseIso8601("15/01/2026", parsed));
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST(Clock, ManualClockAddsManySmallStepsExactly) {
    ManualClock clock(0);
    // One step is 166,666.67 ticks. Cutting each to whole ticks would lose 2,400 over the 3,600
    // steps, so the fraction must carry over.
    for (int i = 0; i < 60 * 60; ++i)
        clock.AdvanceSeconds(1.0 / 60.0);
    EXPECT_EQ(clock.UtcNowTicks(), 60 * TicksPerSecond);
}

TEST(Clock, ManualClockStopsAtTheLastTickInsteadOfWrappingRound) {
    ManualClock clock(MaxTicks - TicksPerSecond);
    clock.AdvanceSeconds(1e30);
    EXPECT_EQ(clock.UtcNowTicks(), MaxTicks);
    clock.AdvanceSeconds(5);
    EXPECT_EQ(clock.UtcNowTicks(), MaxTicks);
}

TEST(Random, RangesKeepTheirBoundsAndRepeatForASeed) {
    Random a(42), b(42);
    bool sawMax = false;
    for (int i = 0; i < 20000; ++i) {
        const int n = a.Range(0, 3);
        EXPECT_EQ(n, b.Range(0, 3));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        const float f = a.Range(1.0f, 1.0f + 1e-6f);
        // Drawn and dropped to keep both generators at the same place in their sequences.
        b.Range(1.0f, 1.0f + 1e-6f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 1.0f + 1e-6f);
    }
    for (int i = 0; i < 200000 && !sawMax; ++i)
        sawMax = a.Range(0, 2) == 1;
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(a.Range(5, 5), 5);
}
