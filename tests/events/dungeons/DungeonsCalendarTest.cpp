#include "events/dungeons/DungeonsCalendar.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

namespace {

using Dungeons::Calendar::DayOfWeek;
using platform::DateToTicks;

TEST(DungeonsCalendar, NextWeekdayIsAlwaysAfterTheGivenDay) {
    struct Case {
        int64_t at;
        DayOfWeek day;
        int64_t expected;
    };
    const Case cases[] = {
        // A Monday gives the Monday a week later, at midnight.
        {DateToTicks(2027, 1, 4, 0, 0), DayOfWeek::Monday, DateToTicks(2027, 1, 11)},
        {DateToTicks(2027, 1, 4, 15, 30), DayOfWeek::Monday, DateToTicks(2027, 1, 11)},
        // Sunday 23:00: the Monday one hour later.
        {DateToTicks(2027, 1, 10, 23, 0), DayOfWeek::Monday, DateToTicks(2027, 1, 11)},
        {DateToTicks(2027, 1, 4, 9, 0), DayOfWeek::Thursday, DateToTicks(2027, 1, 7)},
        {DateToTicks(2027, 1, 8, 9, 0), DayOfWeek::Thursday, DateToTicks(2027, 1, 14)},
        // Across the year's end.
        {DateToTicks(2026, 12, 31, 12, 0), DayOfWeek::Monday, DateToTicks(2027, 1, 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dungeons::Calendar::NextDayOfTheWeekUtc(c.day, c.at), c.expected) << c.at;
}

TEST(DungeonsCalendar, WeeksStartOnMondayAndTheFirstFullWeekIsWeekOne) {
    struct Case {
        int year, month, day;
        int32_t week;
    };
    const Case cases[] = {
        // 2027 begins on a Friday: its first days belong to the last week of 2026, week 1 begins on the 4th.
        {2027, 1, 1, 52},
        {2027, 1, 3, 52},
        {2027, 1, 4, 1},
        {2027, 1, 10, 1},
        {2027, 1, 11, 2},
        {2027, 2, 15, 7},
        {2027, 2, 21, 7},
        {2027, 2, 22, 8},
        // 2024 begins on a Monday: the 1st is in week 1.
        {2024, 1, 1, 1},
        {2024, 12, 29, 52},
        {2024, 12, 30, 53},
        // 2026 begins on a Thursday: 1 to 4 January fall in the last week of 2025.
        {2026, 1, 4, 52},
        {2026, 1, 5, 1},
        {2026, 12, 31, 52},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dungeons::Calendar::WeekOfYear(DateToTicks(c.year, c.month, c.day, 12)), c.week)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(DungeonsCalendar, DayOfYearAndWeekdayFollowTheCalendar) {
    EXPECT_EQ(Dungeons::Calendar::DayOfYear(DateToTicks(2027, 1, 1, 0, 0)), 1);
    EXPECT_EQ(Dungeons::Calendar::DayOfYear(DateToTicks(2027, 1, 5, 23, 59)), 5);
    EXPECT_EQ(Dungeons::Calendar::DayOfYear(DateToTicks(2024, 12, 31)), 366);
    EXPECT_EQ(Dungeons::Calendar::DayOfWeekOf(DateToTicks(2027, 1, 7, 23, 59)), DayOfWeek::Thursday);
    EXPECT_EQ(Dungeons::Calendar::DayOfWeekOf(DateToTicks(2026, 12, 26)), DayOfWeek::Saturday);
}

} // namespace
