// The game clock every timer of the game reads instead of the device's clock. At load it is anchored to
// the later of the device's UTC time and the game time of the last save, so that turning the device's clock
// back never moves the game back before what was saved; from there it runs on the engine's real-time clock
// (time the device slept included, the time scale ignored). A developer shift, kept in the save, is added on
// top. Times are ticks of 100 ns since the first day of year 1 (see platform/core/Clock.h).
//
// The console commands "time", "time_speed", "get_time_utc" and "get_time" are registered while the clock
// lives; their handlers hold the clock and call the methods below.
#pragma once

#include "framework/Event.h"
#include "framework/GuardedEvent.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <cstdint>
#include <string>

namespace Time {

class TimeFeature : public framework::UpdateSystem {
    // Ahead of the features, so every timer of a frame reads the clock of that frame.
    EXECUTION_ORDER(framework::Priority::High)

public:
    static constexpr int64_t TicksPerMinuteOfShift = 600'000'000;
    // The developer shift moves the clock by at most ten years either way.
    static constexpr int64_t MaxTimeShiftTicks = 3650LL * 24 * 3600 * 10'000'000;
    // The last tick of the year 9999, the latest date a tick count stands for.
    static constexpr int64_t MaxDateTicks = 3'155'378'975'999'999'999LL;
    // A session's real time in a save: ten years at most.
    static constexpr float MaxSavedRealtimeSeconds = 3650.0f * 24 * 3600;

    // The UTC anchor set at load.
    int64_t startTimeUtc = 0;
    // Real seconds since the anchor was set.
    double realtimeSinceStartup = 0;
    // The developer shift added to the game time.
    int64_t timeShiftTicks = 0;
    // The game time, UTC and local; recomputed every frame.
    int64_t nowUtc = 0;
    int64_t now = 0;
    // The game time of the last save, restored at load.
    int64_t gamePausedTimeUtc = 0;
    // The local game time of the first start of the game.
    int64_t firstStartGameTicks = 0;
    // Raised by TimeLogic once the game time has passed the UTC midnight after the last check.
    framework::Event<> OnDayChanged;

    int64_t TimeShift() const { return timeShiftTicks; }
    void SetTimeShift(int64_t ticks) { timeShiftTicks = ticks; }

    // Raised every frame after the clock moved, handlers in the order they subscribed; one that throws is
    // logged and the next one runs.
    framework::GuardedEvent<> OnTick{"TimeFeature.OnTick"};

    // Anchors the clock from the fields copied out of the save.
    void InitializeTimeSimple();
    // nowUtc and now from the fields.
    void UpdateTimes();

    // --- console commands; each returns its reply ---
    // Adds the minutes to the shift.
    std::string SkipTime(const std::string& minutes);
    // Sets the engine's time scale (0 to 10); this clock does not follow it.
    std::string SetTimeSpeed(const std::string& value);
    std::string GetTimeUtc(const std::string& args) const;
    std::string GetTime(const std::string& args) const;
    // "MM/dd/yyyy HH:mm:ss".
    static std::string FormatInvariant(int64_t ticks);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    // Developer mode, asked by the console commands that change the clock.
    framework::Inject<framework::DevFeature> _dev{this};
    double _lastRealtime = 0;
};

// The game time of the clock, or `whenMissing` for a logic that runs without the clock (built alone in a
// test or a tool).
inline int64_t NowUtcOr(const TimeFeature* time, int64_t whenMissing) { return time ? time->nowUtc : whenMissing; }
inline int64_t NowOr(const TimeFeature* time, int64_t whenMissing) { return time ? time->now : whenMissing; }

} // namespace Time
