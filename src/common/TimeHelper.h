// Calendar helpers on tick counts (100 ns since 0001-01-01, see platform/core/Clock.h).
#pragma once

#include <cstdint>

namespace Helpers {

class TimeHelper {
public:
    // The next calendar day at 00:00:00.001 after the given ticks, in the same zone as the ticks: UTC ticks
    // give the next UTC midnight, local ticks the next local midnight. No zone is applied here. A value at
    // exactly midnight gives the following day, never the same one; any fraction of a millisecond in the
    // input is kept.
    static int64_t NextDay00(int64_t ticks);
};

} // namespace Helpers
