// Tick arithmetic and the local zone. Calendar conversions use the proleptic Gregorian calendar by day
// counting, so any tick value maps exactly; the local offset comes from the C library (TZ honoured).
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

namespace platform {

namespace {

// Days from 0001-01-01 to year-month-day (month 1..12).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Howard Hinnant's algorithm, shifted from 1970-01-01 to 0001-01-01.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysSince1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysSince1970 + 719162; // 719162 days from 0001-01-01 to 1970-01-01
}

void CivilFromDays(int64_t daysSince0001, int& year, int& month, int& day) {
    int64_t z = daysSince0001 - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// The C library reads the zone again (TZ, or a stat of /etc/localtime without it) at every tzset(), which
// a frame would make several times: it is asked to only when TZ is not what it was at the last call.
void FollowZone() {
    static std::mutex mutex;
    static bool known = false;
    static bool hadZone = false;
    static std::string last;
    const char* tz = std::getenv("TZ");
    std::lock_guard lock(mutex);
    if (known && hadZone == (tz != nullptr) && (!tz || last == tz))
        return;
    tzset();
    known = true;
    hadZone = tz != nullptr;
    last = tz ? tz : "";
}

} // namespace

int64_t LocalOffsetTicks(int64_t utcTicks) {
    const time_t seconds = static_cast<time_t>(FloorDiv(utcTicks - UnixEpochTicks, TicksPerSecond));
    tm local{};
    FollowZone();
    if (!localtime_r(&seconds, &local))
        return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

int64_t UtcToLocalTicks(int64_t utcTicks) {
    return utcTicks + LocalOffsetTicks(utcTicks);
}

int64_t LocalToUtcTicks(int64_t localTicks) {
    // Two rounds settle the offset for every wall time except the skipped hour of a DST change.
    int64_t utc = localTicks - LocalOffsetTicks(localTicks);
    utc = localTicks - LocalOffsetTicks(utc);
    return utc;
}

DateParts TicksToDate(int64_t ticks) {
    DateParts p;
    const int64_t days = FloorDiv(ticks, TicksPerDay);
    int64_t rest = ticks - days * TicksPerDay;
    CivilFromDays(days, p.year, p.month, p.day);
    p.hour = static_cast<int>(rest / TicksPerHour);
    rest %= TicksPerHour;
    p.minute = static_cast<int>(rest / TicksPerMinute);
    rest %= TicksPerMinute;
    p.second = static_cast<int>(rest / TicksPerSecond);
    rest %= TicksPerSecond;
    p.millisecond = static_cast<int>(rest / TicksPerMillisecond);
    // 0001-01-01 was a Monday.
    p.dayOfWeek = static_cast<int>(((days % 7) + 7 + 1) % 7);
    return p;
}

int64_t DateToTicks(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * TicksPerDay +
           hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
           static_cast<int64_t>(millisecond) * TicksPerMillisecond;
}

bool ParseIso8601(const char* text, int64_t& utcTicks) {
    int y, mo, d, h = 0, mi = 0, s = 0, consumed = 0;
    if (std::sscanf(text, "%4d-%2d-%2d%n", &y, &mo, &d, &consumed) != 3)
        return false;
    const char* rest = text + consumed;
    if (*rest == 'T' || *rest == ' ') {
        int n = 0;
        if (std::sscanf(rest + 1, "%2d:%2d:%2d%n", &h, &mi, &s, &n) != 3)
            return false;
        rest += 1 + n;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60)
        return false;
    const int64_t wall = DateToTicks(y, mo, d, h, mi, s);
    if (*rest == '\0') {
        utcTicks = LocalToUtcTicks(wall);
        return true;
    }
    if (std::strcmp(rest, "Z") == 0) {
        utcTicks = wall;
        return true;
    }
    int oh, om;
    if ((rest[0] == '+' || rest[0] == '-') && std::sscanf(rest + 1, "%2d:%2d", &oh, &om) == 2 &&
        std::strlen(rest) == 6) {
        const int64_t offset = (oh * TicksPerHour + om * TicksPerMinute) * (rest[0] == '-' ? -1 : 1);
        utcTicks = wall - offset;
        return true;
    }
    return false;
}

SystemClock::SystemClock()
    : _startSteadyNs(
          std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
              .count()) {}

int64_t SystemClock::UtcNowTicks() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

double SystemClock::RealtimeSeconds() const {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    return static_cast<double>(now - _startSteadyNs) / 1e9;
}

void ManualClock::AdvanceSeconds(double seconds) {
    if (!(seconds > 0))
        return;
    // The clock stops at the last tick of the year 9999 rather than wrapping round.
    const double room = static_cast<double>(MaxTicks - _utcTicks) / static_cast<double>(TicksPerSecond);
    if (seconds > room)
        seconds = room;
    _realtime += seconds;
    const double ticks = seconds * static_cast<double>(TicksPerSecond) + _fraction;
    // The small epsilon keeps float noise from dropping a tick when steps add up to a whole one.
    const double whole = std::floor(ticks + 1e-6);
    _fraction = ticks - whole;
    _utcTicks += static_cast<int64_t>(whole);
}

} // namespace platform
