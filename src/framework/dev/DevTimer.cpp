/*
 * Logs a message with two elapsed times worked out from a single clock reading. Two file-level
 * timestamps carry the state between calls: the first stays as set, the second moves on with every
 * line.
 */
#include "framework/dev/DevTimer.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <fmt/format.h>
#include <optional>

namespace framework {

namespace {
// Both start with the first line of the run and live as long as it.
std::optional<int64_t> startDateTime;
std::optional<int64_t> localDateTime;

int64_t LocalNow() {
    if (platform::Engine::HasCurrent())
        return platform::Engine::Current().Clock().LocalNowTicks();
    // Lets timing work before an engine exists.
    static const platform::SystemClock clock;
    return clock.LocalNowTicks();
}

double SecondsBetween(int64_t from, int64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(platform::TicksPerSecond);
}
} // namespace

void DevTimer::Log(std::string_view message) {
    const int64_t now = LocalNow();
    if (!startDateTime)
        startDateTime = now;
    if (!localDateTime)
        localDateTime = now;
    // The first call has just set both timestamps to now, so its line reads 0.00/0.00.
    platform::Log::Info(fmt::format("DEV TIMER: {0:.2f}/{1:.2f} {2}", SecondsBetween(*localDateTime, now),
                                    SecondsBetween(*startDateTime, now), message));
    localDateTime = now;
}

} // namespace framework
