// Device time for the game: 64-bit tick counts of 100 ns since 0001-01-01 00:00:00, in UTC or in the
// local zone (the system's, `TZ` honoured). A clock is either the system's or a manual one that tests and
// headless runs move by hand, so every run is deterministic.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int64_t TicksPerMillisecond = 10'000;
inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr int64_t TicksPerDay = 24 * TicksPerHour;
// Ticks at 1970-01-01 00:00:00 UTC.
inline constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
// The last tick of the year 9999, the latest date a tick count stands for.
inline constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

// Offset of the local zone from UTC at the given UTC instant, in ticks (daylight saving included).
int64_t LocalOffsetTicks(int64_t utcTicks);
int64_t UtcToLocalTicks(int64_t utcTicks);
// The local wall-clock time back to UTC; an ambiguous or skipped wall time takes the zone's first answer.
int64_t LocalToUtcTicks(int64_t localTicks);

// Calendar parts of a tick count (no zone applied: pass local ticks for local dates).
struct DateParts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 1; // 0 = Sunday, as .NET and C count
};
DateParts TicksToDate(int64_t ticks);
int64_t DateToTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
// "2026-12-26T08:00:00" (local) or with a trailing "Z" / "+01:00" (UTC based); false when malformed.
bool ParseIso8601(const char* text, int64_t& utcTicks);

class IClock {
public:
    virtual ~IClock() = default;
    virtual int64_t UtcNowTicks() const = 0;
    int64_t LocalNowTicks() const { return UtcToLocalTicks(UtcNowTicks()); }
    // Monotonic seconds since the clock started; feeds the engine's real-time waits.
    virtual double RealtimeSeconds() const = 0;
};

class SystemClock final : public IClock {
public:
    SystemClock();
    int64_t UtcNowTicks() const override;
    double RealtimeSeconds() const override;

private:
    int64_t _startSteadyNs;
};

class ManualClock final : public IClock {
public:
    explicit ManualClock(int64_t startUtcTicks = DateToTicks(2026, 1, 1)) : _utcTicks(startUtcTicks) {}
    int64_t UtcNowTicks() const override { return _utcTicks; }
    double RealtimeSeconds() const override { return _realtime; }
    // Moves both the wall clock and the real-time counter.
    void AdvanceSeconds(double seconds);
    void SetUtcTicks(int64_t ticks) { _utcTicks = ticks; }

private:
    int64_t _utcTicks;
    double _realtime = 0.0;
    double _fraction = 0.0; // sub-tick remainder so many small steps add up exactly
};

} // namespace platform
