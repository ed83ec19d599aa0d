// The pending rewards, kept so that they are shown again after a restart.
#pragma once

#include "resources/rewards/RewardsData.h"

#include <vector>

namespace Rewards::Data {

struct RewardsStoredData {
    std::vector<RewardsData> rewards;

    template <class V> void Fields(V& v) { v("rewards", rewards); }
};

} // namespace Rewards::Data
