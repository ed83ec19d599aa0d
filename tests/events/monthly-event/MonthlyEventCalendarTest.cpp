/*
 * Dates written as text become ticks, the ticks bound a running span, and the span together with
 * the player's level decides which event may start. The functions take the current time as an
 * argument, so the tests need neither a scene nor a clock. Text that cannot be read gives 0 ticks,
 * and choosing an event depends on that value to refuse broken dates. Each test walks a table of
 * cases and names the failing one by its input or id.
 */
#include "events/monthly-event/MonthlyEventTestSettings.h"

#include "events/monthly-event/MonthlyEventCalendar.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MonthlyEvent::Calendar::DayNumber;
using MonthlyEvent::Calendar::FirstStartable;
using MonthlyEvent::Calendar::ParseDay;
using platform::DateToTicks;

TEST(MonthlyEventCalendar, ReadsDayFirstDatesAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        int64_t ticks;
    };
    // Single digits and surrounding spaces are accepted; everything refused gives 0.
    const Case cases[] = {
        {"11.01.2027", DateToTicks(2027, 1, 11)},
        {"1.2.2027", DateToTicks(2027, 2, 1)},
        {" 29.02.2028 ", DateToTicks(2028, 2, 29)},
        {"29.02.2027", 0},  // not a leap year
        {"31.04.2027", 0},  // April has 30 days
        {"01.13.2027", 0},  // no 13th month
        {"2027-01-11", 0},  // another culture's form
        {"11.01.27", 0},    // two-digit year
        {"11.01.2027x", 0}, // trailing text
        {"11/01/2027", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseDay(c.text), c.ticks) << c.text;
}

TEST(MonthlyEventCalendar, RunsFromTheFirstDaysMidnightUpToTheMidnightAfterTheLastDay) {
    const auto event = monthlytest::Event("jan", "11.01.2027", "07.02.2027");
    EXPECT_EQ(event.Start(), DateToTicks(2027, 1, 11));
    // The end is exclusive: the last day is 7 February, so the event ends as 8 February begins.
    // The length is 21 days of January plus 7 of February.
    EXPECT_EQ(event.End(), DateToTicks(2027, 2, 8));
    EXPECT_EQ(event.LengthInDays(), 28);

    const std::vector<MonthlyEvent::Settings::MonthlyEventSettings> events = {event};
    struct Case {
        int64_t now;
        int32_t level;
        bool starts;
    };
    const Case cases[] = {
        {DateToTicks(2027, 1, 10, 23, 59, 59), 1, false},
        {DateToTicks(2027, 1, 11), 1, true},
        {DateToTicks(2027, 2, 7, 23, 59, 59), 1, true},
        {DateToTicks(2027, 2, 8), 1, false}, // exactly End: too late to start
        {DateToTicks(2027, 3, 1), 1, false},
        {DateToTicks(2027, 1, 20), 0, false}, // below the level
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstStartable(events, c.now, c.level) != nullptr, c.starts) << c.now << " level " << c.level;
}

TEST(MonthlyEventCalendar, TakesTheFirstMatchingEventAndNeverOneWithBrokenDates) {
    auto low = monthlytest::Event("high-level", "01.01.2027", "31.01.2027");
    // This entry needs level 10, so at level 1 it must be passed over even though it stands before
    // the others.
    low.MinPlayerLevelForStart = 10;
    const std::vector<MonthlyEvent::Settings::MonthlyEventSettings> events = {
        monthlytest::Event("broken", "1 January", "31.01.2027"), low,
        monthlytest::Event("first", "05.01.2027", "20.01.2027"),
        monthlytest::Event("second", "01.01.2027", "31.01.2027")};
    struct Case {
        int64_t now;
        int32_t level;
        const char* id;
    };
    // On 2 January "first" has not begun, so "second" is taken. On 10 January both run and list
    // order decides, unless level 12 opens the earlier "high-level". By 25 January "first" is
    // over.
    const Case cases[] = {
        {DateToTicks(2027, 1, 2), 1, "second"},
        {DateToTicks(2027, 1, 10), 1, "first"},
        {DateToTicks(2027, 1, 10), 12, "high-level"},
        {DateToTicks(2027, 1, 25), 1, "second"},
    };
    for (const Case& c : cases) {
        const auto* found = FirstStartable(events, c.now, c.level);
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_EQ(found->Id, c.id);
    }
    // Only the start is broken. With Start 0 and a valid End, a plain range check would accept
    // this event on every date in the table, so the zero start has to be refused explicitly.
    EXPECT_EQ(events[0].End(), DateToTicks(2027, 2, 1));
    EXPECT_EQ(events[0].Start(), 0);
}

TEST(MonthlyEventCalendar, CountsDaysFromOneAtEachUtcMidnight) {
    const int64_t start = DateToTicks(2027, 1, 11);
    struct Case {
        int64_t now;
        int32_t day;
    };
    // The day is the number of whole days elapsed plus one: 13 January at 08:00 is two whole days
    // after the start, so day 3.
    const Case cases[] = {{start, 1},
                          {DateToTicks(2027, 1, 11, 23, 59, 59), 1},
                          {DateToTicks(2027, 1, 12), 2},
                          {DateToTicks(2027, 1, 13, 8), 3},
                          {DateToTicks(2027, 2, 7, 12), 28}};
    for (const Case& c : cases)
        EXPECT_EQ(DayNumber(start, c.now), c.day) << c.now;
}

} // namespace
