// The rate-us prompt's state: how often it was closed, whether the player pressed rate, and the iOS flag
// that is only carried along.
#pragma once

#include <cstdint>

namespace RateUs::Data {

struct RateUsStoredData {
    bool defaultIosViewShown = false;
    bool playerRated = false;
    int32_t shownCount = 0;

    template <class V> void Fields(V& v) {
        v("defaultIosViewShown", defaultIosViewShown);
        v("playerRated", playerRated);
        v("shownCount", shownCount);
    }
};

} // namespace RateUs::Data
