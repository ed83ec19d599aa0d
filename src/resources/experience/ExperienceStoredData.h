// The player's level and the experience points gathered towards the next one.
#pragma once

#include <cstdint>

namespace Experience::Data {

struct ExperienceStoredData {
    int32_t playerLevel = 0;
    int32_t experience = 0;

    template <class V> void Fields(V& v) {
        v("playerLevel", playerLevel);
        v("experience", experience);
    }
};

} // namespace Experience::Data
