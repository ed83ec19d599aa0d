// The monthly event's dates on UTC tick counts (100 ns since 0001-01-01): the authored day texts
// ("d.M.yyyy", day first, as the event tables write them), the day numbers of a running event and which
// authored event starts at a moment. Pure functions; no time zone is applied, the parsed days count as UTC.
#pragma once

#include "events/monthly-event/MonthlyEventSettings.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace MonthlyEvent::Calendar {

// 00:00 of the day the text names; 0 for a text that is not a valid "d.M.yyyy" day (surrounding blanks are
// allowed, nothing else).
int64_t ParseDay(std::string_view text);
// Whole days from `start` to `now`, truncated toward zero (day index 0 is the first day).
int32_t DayIndex(int64_t start, int64_t now);
// The event's day number of `now`: day 1 is the first UTC day; a new day begins at each 00:00 UTC.
int32_t DayNumber(int64_t start, int64_t now);
// The first event, in authored order, that starts at `now`: Start <= now < End (an unparsable date never
// starts) and the player's level at least MinPlayerLevelForStart; none otherwise.
const Settings::MonthlyEventSettings* FirstStartable(const std::vector<Settings::MonthlyEventSettings>& events,
                                                     int64_t now, int32_t playerLevel);

} // namespace MonthlyEvent::Calendar
