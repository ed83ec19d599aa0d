// When the alchemy event may start, as a pure function: its settings are sound, it is not running, the
// player has reached its level, no timed game event runs or waits to start, and the last run ended at least
// the pause ago (a game that never ran it waits for nothing). The run lasts the settings' days.
#pragma once

#include <cstdint>

namespace Alchemy::Events {

struct AlchemyEventSettings {
    int32_t startLevel = 3;
    int32_t durationDays = 7;
    int32_t pauseDays = 7;

    template <class V> void Fields(V& v) {
        v("startLevel", startLevel);
        v("durationDays", durationDays);
        v("pauseDays", pauseDays);
    }
};

struct AlchemyStartState {
    bool settingsValid = true;
    bool isEventActive = false;
    int32_t playerLevel = 1;
    // Whether a timed game event (bakery, Christmas) runs or waits to start.
    bool otherEventRunning = false;
    int64_t nowUtc = 0;
    // The end of the last run in UTC ticks; 0 when it never ran.
    int64_t lastEndTime = 0;
};

bool CanStartAlchemy(const AlchemyEventSettings& settings, const AlchemyStartState& state);
// The end of a run started now.
int64_t AlchemyEndTime(const AlchemyEventSettings& settings, int64_t nowUtc);

} // namespace Alchemy::Events
