// The show record of one (ad type, placement) pair: when a rewarded show last paid its reward (local game
// clock ticks, 0 = never) and how many shows closed. Shared between the ads' list and its users.
#pragma once

#include "wallet/ads/EnumAdPlacementType.h"
#include "wallet/ads/EnumAdType.h"

#include <cstdint>

namespace Ads::Data {

struct AdData {
    EnumAdType type = EnumAdType::None;
    EnumAdPlacementType placement = EnumAdPlacementType::None;
    int64_t lastShowTicks = 0;
    int32_t showCount = 0;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("placement", placement);
        v("lastShowTicks", lastShowTicks);
        v("showCount", showCount);
    }
};

} // namespace Ads::Data
