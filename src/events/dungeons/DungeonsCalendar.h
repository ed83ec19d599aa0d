// The calendar of the weekly dungeons on UTC tick counts (100 ns since 0001-01-01): weekdays, the next
// given weekday, the day of the year and the week of the year by the Monday-first, first-full-week rule
// (week 1 is the first Monday-to-Sunday week wholly in the year; the days before it belong to the last week
// of the year before). Pure functions of their inputs; no time zone is applied.
#pragma once

#include <cstdint>

namespace Dungeons::Calendar {

// Weekdays counted as the calendar counts them, Sunday first.
enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

DayOfWeek DayOfWeekOf(int64_t ticks);
// 00:00 of the next such weekday strictly after the day of `ticks`: on a Monday the next Monday is seven
// days ahead.
int64_t NextDayOfTheWeekUtc(DayOfWeek day, int64_t ticks);
// 1 for 1 January.
int32_t DayOfYear(int64_t ticks);
// 1..53 by the Monday-first, first-full-week rule.
int32_t WeekOfYear(int64_t ticks);
// Seconds from one tick count to another, computed on the difference.
float SecondsBetween(int64_t fromTicks, int64_t toTicks);

} // namespace Dungeons::Calendar
