/*
 * Cuts UTC tick counts into whole days: the weekday is the day number modulo 7, and the week of
 * the year builds on the weekday of 1 January and the day of the year.
 */
#include "events/dungeons/DungeonsCalendar.h"

#include "platform/core/Clock.h"

namespace Dungeons::Calendar {

namespace {

int64_t DayStart(int64_t ticks) {
    return ticks - ticks % platform::TicksPerDay;
}

// Monday 0 .. Sunday 6.
int MondayBased(DayOfWeek day) {
    return (static_cast<int>(day) + 6) % 7;
}

} // namespace

DayOfWeek DayOfWeekOf(int64_t ticks) {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks / platform::TicksPerDay + 1) % 7);
}

int64_t NextDayOfTheWeekUtc(DayOfWeek day, int64_t ticks) {
    // From Friday (5) to Monday (1): (1 - 5 + 7) % 7 = 3 days; the added 7 keeps the remainder
    // from going negative.
    int days = (static_cast<int>(day) - static_cast<int>(DayOfWeekOf(ticks)) + 7) % 7;
    if (days == 0)
        days = 7;
    return DayStart(ticks) + days * platform::TicksPerDay;
}

int32_t DayOfYear(int64_t ticks) {
    const platform::DateParts date = platform::TicksToDate(ticks);
    return static_cast<int32_t>((DayStart(ticks) - platform::DateToTicks(date.year, 1, 1)) / platform::TicksPerDay) + 1;
}

int32_t WeekOfYear(int64_t ticks) {
    const platform::DateParts date = platform::TicksToDate(ticks);
    const int64_t januaryFirst = platform::DateToTicks(date.year, 1, 1);
    // Day of the year (from 0) of the year's first Monday.
    const int firstMonday = (7 - MondayBased(DayOfWeekOf(januaryFirst))) % 7;
    const int day = DayOfYear(ticks) - 1;
    // 1 January 2023 was a Sunday, so firstMonday is 1 and day 0 lies before it: the result is the
    // week of 31 December 2022, 52.
    if (day < firstMonday)
        return WeekOfYear(januaryFirst - platform::TicksPerDay);
    return (day - firstMonday) / 7 + 1;
}

float SecondsBetween(int64_t fromTicks, int64_t toTicks) {
    return static_cast<float>(static_cast<double>(toTicks - fromTicks) / static_cast<double>(platform::TicksPerSecond));
}

} // namespace Dungeons::Calendar
