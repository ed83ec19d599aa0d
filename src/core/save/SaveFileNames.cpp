/*
 * Builds dated names for export files and reads the date back to find the newest one. The day
 * comes first in a name, so sorting names as text would not sort them by time; PathToPriority
 * therefore turns the parts into ticks, and NewestExportFile compares those. Writer and reader
 * must keep the same order of parts.
 */
#include "core/save/SaveFileNames.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <charconv>
#include <fmt/format.h>

namespace SaveAndLoadData {

namespace {

// The loop runs one step past the end to add the last part. "save_05-03-2024_14-07-09.devsave"
// gives eight parts, from "save" to "devsave". Neighbouring separators give an empty part, which
// ParseNumber refuses. The parts point into name and must not outlive it.
std::vector<std::string_view> SplitName(std::string_view name) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '_' || name[i] == '-' || name[i] == '.') {
            parts.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool ParseNumber(std::string_view text, int& out) {
    if (text.empty())
        return false;
    // The whole text must be digits that fit an int: "12a" stops early and fails, and a number too
    // large sets an error.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, as it indexes the table; the caller's range check tests that first.
    // February 2024 gives 29, February 1900 gives 28.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

std::string SaveFileNames::ExportFileName(int64_t localTicks, std::string_view extension) {
    const platform::DateParts d = platform::TicksToDate(localTicks);
    return fmt::format("save_{0:02}-{1:02}-{2:04}_{3:02}-{4:02}-{5:02}{6}", d.day, d.month, d.year, d.hour, d.minute,
                       d.second, extension);
}

bool SaveFileNames::PathToPriority(std::string_view fileName, int64_t& localTicks) {
    const std::vector<std::string_view> parts = SplitName(fileName);
    // Only parts 1 to 6 are read, so the prefix may be anything and extra parts are ignored. Pass
    // a bare file name: a separator in a folder name would shift the parts. localTicks is left
    // alone on failure.
    if (parts.size() < 7)
        return false;
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ParseNumber(parts[1], day) || !ParseNumber(parts[2], month) || !ParseNumber(parts[3], year) ||
        !ParseNumber(parts[4], hour) || !ParseNumber(parts[5], minute) || !ParseNumber(parts[6], second))
        return false;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    localTicks = platform::DateToTicks(year, month, day, hour, minute, second);
    return true;
}

std::optional<std::string> SaveFileNames::NewestExportFile(const std::vector<std::string>& fileNames) {
    std::optional<std::string> newest;
    int64_t newestTicks = 0;
    for (const std::string& name : fileNames) {
        // Other files, such as ".release" ones, are passed over without a warning.
        if (!EndsWith(name, DevSaveExtension))
            continue;
        int64_t ticks = 0;
        if (!PathToPriority(name, ticks)) {
            platform::Log::Warning(fmt::format("Export file \"{0}\" does not follow the name pattern; skipped", name));
            continue;
        }
        // Equal dates keep the first name in listing order.
        if (!newest || ticks > newestTicks) {
            newest = name;
            newestTicks = ticks;
        }
    }
    return newest;
}

} // namespace SaveAndLoadData
