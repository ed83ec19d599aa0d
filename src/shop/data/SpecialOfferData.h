// One running special offer: the newest settings of its id, the start of this run (UTC ticks) and the
// seconds left (-1 when the offer has neither a duration nor an end).
#pragma once

#include "shop/data/SpecialOfferSettings.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Shop::Data {

struct SpecialOfferData {
    SpecialOfferData() = default;
    SpecialOfferData(std::shared_ptr<SpecialOfferSettings> offerSettings, int64_t start)
        : settings(std::move(offerSettings)), startTicks(start) {}

    std::shared_ptr<SpecialOfferSettings> settings;
    int64_t startTicks = 0;
    float secondsLeft = 0.0f;

    template <class V> void Fields(V& v) {
        v("settings", settings);
        v("startTicks", startTicks);
        v("secondsLeft", secondsLeft);
    }
};

} // namespace Shop::Data
