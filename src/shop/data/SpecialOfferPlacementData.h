// The cooldown of one offer placement: when the offer that last started there began (UTC ticks) and how
// many minutes no other offer may start there.
#pragma once

#include "shop/data/EnumSpecialOfferPlacement.h"

#include <cstdint>

namespace Shop::Data {

struct SpecialOfferPlacementData {
    SpecialOfferPlacementData() = default;
    SpecialOfferPlacementData(EnumSpecialOfferPlacement where, int64_t start, float cooldownInMinutes)
        : placement(where), startTicks(start), nextOfferCooldownInMinutes(cooldownInMinutes) {}

    EnumSpecialOfferPlacement placement = EnumSpecialOfferPlacement::None;
    int64_t startTicks = 0;
    float nextOfferCooldownInMinutes = 0.0f;

    template <class V> void Fields(V& v) {
        v("placement", placement);
        v("startTicks", startTicks);
        v("nextOfferCooldownInMinutes", nextOfferCooldownInMinutes);
    }
};

} // namespace Shop::Data
