// One step of a game event's star reward ladder: its order key, the items it pays, the multiplier shown on
// its slot and the stars it costs. Authored in the events' settings and shared by reference with the
// events' saved records, which keep the paid steps and the step worked towards.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <vector>

namespace GameEvents::Data {

struct EventRewardData {
    // Steps are taken in ascending id.
    float id = 0.0f;
    std::vector<Items::Data::ItemTypeAndLevel> rewards;
    // Older single-item form of the step, kept for old data.
    Items::Data::ItemTypeAndLevel reward;
    int32_t count = 0;
    int32_t starsRequired = 0;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("rewards", rewards);
        v("reward", reward);
        v("count", count);
        v("starsRequired", starsRequired);
    }
};

} // namespace GameEvents::Data
