/*
 * Gives UTC ticks from the game clock, else from the current engine, else 0 when neither exists.
 */
#include "items/logic/ItemsClock.h"

#include "core/time/TimeFeature.h"

#include "platform/core/Engine.h"

namespace Items::Logic {

int64_t ItemsClock::Now(const Time::TimeFeature* time) {
    if (time)
        return time->nowUtc;
    return platform::Engine::HasCurrent() ? platform::Engine::Current().Clock().UtcNowTicks() : 0;
}

} // namespace Items::Logic
