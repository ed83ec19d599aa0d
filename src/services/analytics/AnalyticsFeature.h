// The analytics facade as the other features read it: the number of calendar days on which the game has
// been started (not necessarily in a row). Counting and reporting belong to the analytics themselves.
#pragma once

#include "framework/SingleBehaviour.h"

#include <cstdint>

namespace Analytics {

class AnalyticsFeature : public framework::SingleBehaviour {
public:
    int32_t dayOfPlayNotInARow = 0;
};

} // namespace Analytics
