// How many special offers of one placement may run at the same time. Older settings carry the count under
// its former name "maxActiveOffers"; MaxActiveOffersCount reads whichever is set.
#pragma once

#include "shop/data/EnumSpecialOfferPlacement.h"

#include <cstdint>

namespace Shop::Settings {

struct SpecialOffersPlacementSettings {
    Data::EnumSpecialOfferPlacement placement = Data::EnumSpecialOfferPlacement::None;
    int32_t maxActiveOffersCount = 0;
    // The former name of the count, read from older settings only.
    int32_t maxActiveOffers = 0;

    int32_t MaxActiveOffersCount() const { return maxActiveOffersCount != 0 ? maxActiveOffersCount : maxActiveOffers; }

    template <class V> void Fields(V& v) {
        v("placement", placement);
        v("maxActiveOffersCount", maxActiveOffersCount);
        v("maxActiveOffers", maxActiveOffers);
    }
};

} // namespace Shop::Settings
