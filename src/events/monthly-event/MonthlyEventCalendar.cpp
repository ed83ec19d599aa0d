/*
 * Turns day texts into ticks and ticks into day numbers, and picks the event that may start.
 * ParseDay moves one cursor through the text with Number and gives 0 on failure; FirstStartable in
 * turn takes a start of 0 as no date.
 */
#include "events/monthly-event/MonthlyEventCalendar.h"

#include "platform/core/Clock.h"

#include <cctype>

namespace MonthlyEvent::Calendar {

namespace {

// Reads 1..maxDigits digits; false when none.
bool Number(std::string_view text, std::size_t& at, int maxDigits, int& out) {
    int digits = 0;
    out = 0;
    // The cast matters because std::isdigit is undefined for negative char values.
    while (at < text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[at]))) {
        out = out * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    return digits > 0;
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : Days[month - 1];
}

} // namespace

int64_t ParseDay(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    std::size_t at = 0;
    int day = 0, month = 0, year = 0;
    // The cursor is tested against the end before the separator is read, and reading it moves the
    // cursor past the dot.
    if (!Number(text, at, 2, day) || at >= text.size() || text[at++] != '.')
        return 0;
    if (!Number(text, at, 2, month) || at >= text.size() || text[at++] != '.')
        return 0;
    const std::size_t yearStart = at;
    // The year needs exactly four digits and nothing after them, so "1.6.24" gives 0.
    if (!Number(text, at, 4, year) || at - yearStart != 4 || at != text.size())
        return 0;
    // The month is checked before DaysInMonth uses it as an array index. "29.2.2023" fails here
    // because that February has 28 days.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return 0;
    return platform::DateToTicks(year, month, day);
}

int32_t DayIndex(int64_t start, int64_t now) {
    // 36 hours after the start gives index 1, which DayNumber reports as day 2.
    return static_cast<int32_t>((now - start) / platform::TicksPerDay);
}

int32_t DayNumber(int64_t start, int64_t now) {
    return DayIndex(start, now) + 1;
}

const Settings::MonthlyEventSettings* FirstStartable(const std::vector<Settings::MonthlyEventSettings>& events,
                                                     int64_t now, int32_t playerLevel) {
    for (const Settings::MonthlyEventSettings& event : events)
        if (event.Start() != 0 && event.Start() <= now && now < event.End() &&
            playerLevel >= event.MinPlayerLevelForStart)
            return &event;
    return nullptr;
}

} // namespace MonthlyEvent::Calendar
