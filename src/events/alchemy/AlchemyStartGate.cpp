/*
 * Decides from plain values whether a run may start, and works out when it ends.
 */
#include "events/alchemy/AlchemyStartGate.h"

#include "platform/core/Clock.h"

namespace Alchemy::Events {

bool CanStartAlchemy(const AlchemyEventSettings& settings, const AlchemyStartState& state) {
    if (!state.settingsValid || state.isEventActive || state.otherEventRunning)
        return false;
    if (state.playerLevel < settings.startLevel)
        return false;
    if (state.lastEndTime <= 0)
        return true;
    // The boundary counts: with a pause of 7 days, a run that ended at noon on the 10th allows the
    // next from noon on the 17th.
    return state.nowUtc >= state.lastEndTime + static_cast<int64_t>(settings.pauseDays) * platform::TicksPerDay;
}

int64_t AlchemyEndTime(const AlchemyEventSettings& settings, int64_t nowUtc) {
    // Zero or negative days count as one, so a run's end lies after its start.
    const int32_t days = settings.durationDays > 0 ? settings.durationDays : 1;
    return nowUtc + static_cast<int64_t>(days) * platform::TicksPerDay;
}

} // namespace Alchemy::Events
