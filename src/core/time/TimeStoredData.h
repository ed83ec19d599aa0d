// What the game clock keeps in the saved game, so that game time never runs behind the last save: the
// developer time shift, the game time of the save, the clock's anchor and the first start. Times are
// ticks of 100 nanoseconds since the first day of year 1, UTC unless noted.
#pragma once

#include <cstdint>

namespace Time::Data {

struct TimeStoredData {
    int64_t timeShiftTicks = 0;
    int64_t gamePausedTimeUtc = 0;
    int64_t startTimeUtcTicks = 0;
    // Seconds since the app started, at the moment of the save.
    float realtimeSinceStartup = 0.0f;
    // Local game time of the first start.
    int64_t firstStartGameTicks = 0;
    // Game time of the last day-change check that counted.
    int64_t lastStartupTime = 0;

    template <class V> void Fields(V& v) {
        v("timeShiftTicks", timeShiftTicks);
        v("gamePausedTimeUtc", gamePausedTimeUtc);
        v("startTimeUtcTicks", startTimeUtcTicks);
        v("realtimeSinceStartup", realtimeSinceStartup);
        v("firstStartGameTicks", firstStartGameTicks);
        v("lastStartupTime", lastStartupTime);
    }
};

} // namespace Time::Data
