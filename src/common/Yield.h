// Cached waits for routines: one shared wait object per distinct length (compared exactly), so the many
// routines of the game allocate nothing for a pause after the first request of its length. The caches only
// grow and live as long as the program. Main thread only.
//
//     co_yield Utils::Yield::WaitForSeconds(0.5f);
#pragma once

#include "platform/core/Routine.h"

namespace Utils {

class Yield {
public:
    // Game time: slowed or stopped by the time scale.
    static const platform::WaitForSeconds& WaitForSeconds(float seconds);
    // Real time: unaffected by the time scale.
    static const platform::WaitForSecondsRealtime& WaitForSecondsRealtime(float seconds);
    static const platform::WaitForFixedUpdate& WaitForFixedUpdate();
    static const platform::WaitForEndOfFrame& WaitForEndOfFrame();
};

} // namespace Utils
