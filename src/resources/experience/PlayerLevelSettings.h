// One row of the player-level table: the experience needed to reach `level` from the level below, and what
// reaching it pays (items into the main board's reward chest and an experience bonus).
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <vector>

namespace Experience::Settings {

struct PlayerLevelSettings {
    int32_t level = 0;
    int32_t experienceForLevelUp = 0;
    std::vector<Items::Data::ItemTypeAndLevel> itemRewardsForLevelUp;
    int32_t experienceRewardForLevelUp = 0;

    template <class V> void Fields(V& v) {
        v("level", level);
        v("experienceForLevelUp", experienceForLevelUp);
        v("itemRewardsForLevelUp", itemRewardsForLevelUp);
        v("experienceRewardForLevelUp", experienceRewardForLevelUp);
    }
};

} // namespace Experience::Settings
