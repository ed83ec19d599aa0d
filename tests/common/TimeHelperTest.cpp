#include "common/TimeHelper.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdlib>
#include <optional>
#include <string>

using Helpers::TimeHelper;
using platform::DateToTicks;

namespace {

// Sets TZ for the length of a test and puts the old value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            _old = old;
        setenv("TZ", zone, 1);
    }
    ~ScopedTimeZone() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
    }

private:
    std::optional<std::string> _old;
};

int64_t At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateToTicks(y, mo, d, h, mi, s, ms);
}

} // namespace

TEST(TimeHelper, NextDay00IsTheFollowingDayAtOneMillisecondPastMidnight) {
    struct Case {
        int64_t given;
        int64_t expected;
    };
    const Case cases[] = {
        {At(2024, 3, 10, 23, 59, 59, 999), At(2024, 3, 11, 0, 0, 0, 1)},
        {At(2024, 12, 31, 8, 15), At(2025, 1, 1, 0, 0, 0, 1)},
        {At(2024, 5, 1), At(2024, 5, 2, 0, 0, 0, 1)},             // exactly midnight: never the same day
        {At(2024, 5, 1, 0, 0, 0, 1), At(2024, 5, 2, 0, 0, 0, 1)}, // a result fed back moves on a day
        {At(2024, 2, 28, 12), At(2024, 2, 29, 0, 0, 0, 1)},
        {At(2024, 2, 29, 12), At(2024, 3, 1, 0, 0, 0, 1)},
        {At(2023, 2, 28, 12), At(2023, 3, 1, 0, 0, 0, 1)},
        {At(2024, 4, 30, 18), At(2024, 5, 1, 0, 0, 0, 1)},
        {At(1999, 12, 31, 23, 59, 59), At(2000, 1, 1, 0, 0, 0, 1)},
        // A damaged saved time at the end of the range: the end of time, not an overflow.
        {platform::MaxTicks, platform::MaxTicks},
        {std::numeric_limits<int64_t>::max(), platform::MaxTicks},
        {-5, At(1, 1, 2, 0, 0, 0, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeHelper::NextDay00(c.given), c.expected) << platform::TicksToDate(c.given).year;
}

TEST(TimeHelper, NextDay00KeepsTheFractionOfAMillisecond) {
    EXPECT_EQ(TimeHelper::NextDay00(At(2024, 6, 1, 10, 0, 0, 250) + 4321), At(2024, 6, 2, 0, 0, 0, 1) + 4321);
}

TEST(TimeHelper, NextDay00StaysInTheZoneOfTheTicksGiven) {
    ScopedTimeZone tokyo("Asia/Tokyo"); // UTC+9 all year
    const int64_t utc = At(2024, 12, 31, 20);
    const int64_t local = platform::UtcToLocalTicks(utc);
    ASSERT_EQ(local, At(2025, 1, 1, 5));

    // UTC ticks give the next UTC midnight; local ticks the next local midnight, nine hours earlier in UTC
    // than the next day of the UTC calendar would suggest.
    EXPECT_EQ(TimeHelper::NextDay00(utc), At(2025, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(TimeHelper::NextDay00(local), At(2025, 1, 2, 0, 0, 0, 1));
    EXPECT_EQ(platform::LocalToUtcTicks(TimeHelper::NextDay00(local)), At(2025, 1, 1, 15, 0, 0, 1));

    ScopedTimeZone newYork("America/New_York");
    EXPECT_EQ(TimeHelper::NextDay00(utc), At(2025, 1, 1, 0, 0, 0, 1)); // the zone setting plays no part
}

TEST(TimeHelper, NextDay00OfLocalTicksIsWallClockMidnightOnADaylightSavingDay) {
    ScopedTimeZone berlin("Europe/Berlin");
    // 2024-03-31 has 23 hours in Berlin; the local result is still the wall clock's next midnight.
    const int64_t local = platform::UtcToLocalTicks(At(2024, 3, 30, 23, 30)); // 00:30 local, winter time
    ASSERT_EQ(local, At(2024, 3, 31, 0, 30));
    const int64_t next = TimeHelper::NextDay00(local);
    EXPECT_EQ(next, At(2024, 4, 1, 0, 0, 0, 1));
    EXPECT_EQ(platform::LocalToUtcTicks(next), At(2024, 3, 31, 22, 0, 0, 1)); // summer time, UTC+2
}
