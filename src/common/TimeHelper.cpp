#include "common/TimeHelper.h"

#include "platform/core/Clock.h"

namespace Helpers {

int64_t TimeHelper::NextDay00(int64_t ticks) {
    // Past the last whole day a tick count can hold, the next day is the end of time.
    if (ticks > platform::MaxTicks - platform::TicksPerDay)
        return platform::MaxTicks;
    if (ticks < 0)
        ticks = 0;
    const platform::DateParts parts = platform::TicksToDate(ticks);
    // One day on, back to the start of the hour, minute, second and millisecond, then one millisecond in.
    return ticks + platform::TicksPerDay - parts.hour * platform::TicksPerHour -
           parts.minute * platform::TicksPerMinute - parts.second * platform::TicksPerSecond +
           (1 - parts.millisecond) * platform::TicksPerMillisecond;
}

} // namespace Helpers
