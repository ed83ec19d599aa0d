/*
 * Keeps the game time as a sum of three parts: a UTC anchor, the real seconds since it was set,
 * and the developer shift. OnUpdate adds the real time of the frame, recomputes the sum and only
 * then raises OnTick, so handlers read the new time. InitializeTimeSimple folds the elapsed
 * seconds into a new anchor and expects the saved fields to be in place already.
 */
#include "core/time/TimeFeature.h"

#include "framework/dev/DevFeature.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace Time {

namespace {

// The whole text must be one finite number, with spaces and tabs allowed around it: " 1.5 " gives
// 1.5, while "5min", "inf" and a blank text are refused. from_chars takes no leading plus sign, so
// "+5" is refused too.
bool ParseFloat(const std::string& text, float& out) {
    const size_t start = text.find_first_not_of(" \t");
    const size_t end = text.find_last_not_of(" \t");
    if (start == std::string::npos)
        return false;
    const char* first = text.data() + start;
    const char* last = text.data() + end + 1;
    const auto [stop, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && stop == last && std::isfinite(out);
}

// Rounds to the nearest tick: 1.5 seconds become 15,000,000 ticks.
int64_t SecondsToTicks(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * static_cast<double>(platform::TicksPerSecond)));
}

} // namespace

void TimeFeature::InitializeTimeSimple() {
    platform::Engine& engine = GetEngine();
    const int64_t deviceUtc = engine.Clock().UtcNowTicks();
    if (gamePausedTimeUtc == 0)
        gamePausedTimeUtc = deviceUtc;
    // The shift is left out, since UpdateTimes adds it again. With a saved anchor of 12:00 and
    // 3,600 seconds the game had reached 13:00: a device at 12:30 gives the anchor 13:00, a device
    // at 15:00 gives 15:00.
    const int64_t savedGameTime = startTimeUtc + SecondsToTicks(realtimeSinceStartup);
    startTimeUtc = deviceUtc > savedGameTime ? deviceUtc : savedGameTime;
    // The new anchor already covers these seconds; kept, they would be counted twice.
    realtimeSinceStartup = 0;
    // Real time that passed before the anchor must not be added by the next OnUpdate.
    _lastRealtime = engine.GetTime().realtimeSinceStartup;
    UpdateTimes();
    // Has to follow UpdateTimes, which computes now; 0 means that no first start was recorded yet.
    if (firstStartGameTicks == 0)
        firstStartGameTicks = now;
}

void TimeFeature::UpdateTimes() {
    nowUtc = startTimeUtc + SecondsToTicks(realtimeSinceStartup) + timeShiftTicks;
    now = platform::UtcToLocalTicks(nowUtc);
}

void TimeFeature::OnAwake() {
    _lastRealtime = GetEngine().GetTime().realtimeSinceStartup;
    platform::DebugConsole& console = GetEngine().Console();
    console.Register("time", "Skips time in minutes for the whole game",
                     [this](const std::string& minutes) { return SkipTime(minutes); });
    console.Register("time_speed", "Set time scale", [this](const std::string& value) { return SetTimeSpeed(value); });
    console.Register("get_time_utc", "Get local time in utc",
                     [this](const std::string& args) { return GetTimeUtc(args); });
    console.Register("get_time", "Get local time", [this](const std::string& args) { return GetTime(args); });
}

void TimeFeature::OnDestroyed() {
    platform::DebugConsole& console = GetEngine().Console();
    // The names must match those registered in OnAwake: a handler left behind would call into a
    // destroyed clock.
    for (const char* name : {"time", "time_speed", "get_time_utc", "get_time"})
        console.Unregister(name);
}

void TimeFeature::OnUpdate() {
    const double realtime = GetEngine().GetTime().realtimeSinceStartup;
    // A reading lower than the last one adds nothing, so the elapsed time never shrinks here.
    realtimeSinceStartup += std::max(0.0, realtime - _lastRealtime);
    _lastRealtime = realtime;
    UpdateTimes();
    OnTick.Invoke();
}

std::string TimeFeature::SkipTime(const std::string& minutes) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    float value = 0;
    if (!ParseFloat(minutes, value))
        return fmt::format("time takes minutes as a number, not '{0}'", minutes);
    // The product is formed in single precision, as the shift always has been; the shift stays bounded.
    const double ticks = static_cast<double>(value * static_cast<float>(TicksPerMinuteOfShift));
    // The sum is checked as a double before the cast to int64_t, which could not hold a huge
    // value. 5 minutes make 3,000,000,000 ticks; 1e30 minutes overflow the float to infinity and
    // are refused. Negative minutes move the clock back.
    const double shifted = static_cast<double>(TimeShift()) + ticks;
    if (!std::isfinite(ticks) || std::fabs(shifted) > static_cast<double>(MaxTimeShiftTicks))
        return fmt::format("The clock can be moved by at most {0} days either way; {1} minutes are refused",
                           MaxTimeShiftTicks / (24LL * 3600 * 10'000'000), value);
    SetTimeShift(TimeShift() + static_cast<int64_t>(ticks));
    return fmt::format("{0} minutes were skipped!", value);
}

std::string TimeFeature::SetTimeSpeed(const std::string& text) {
    if (!framework::DevFeature::IsOn(_dev.Get()))
        return framework::DevFeature::OnlyInDeveloperMode;
    float value = 0;
    if (!ParseFloat(text, value) || value < 0 || value > 10)
        return "Value Must be between 0 and 10";
    GetEngine().SetTimeScale(value);
    return fmt::format("Time Scale Set To: {0}", value);
}

std::string TimeFeature::GetTimeUtc(const std::string&) const {
    return FormatInvariant(nowUtc);
}

std::string TimeFeature::GetTime(const std::string&) const {
    return FormatInvariant(now);
}

std::string TimeFeature::FormatInvariant(int64_t ticks) {
    const platform::DateParts d = platform::TicksToDate(ticks);
    return fmt::format("{0:02}/{1:02}/{2:04} {3:02}:{4:02}:{5:02}", d.month, d.day, d.year, d.hour, d.minute, d.second);
}

} // namespace Time
