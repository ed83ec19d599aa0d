// The places in the game that ask for an advertisement.
#pragma once

#include "common/EnumNames.h"

namespace Ads::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumAdPlacementType {
    None = 0,
    Banner = 1,
    SkipGeneratorCooldown = 2,
    GetMoreEnergy = 3,
    Interstitial = 4,
};

} // namespace Ads::Data

// Names for the analytics, which report a value by its name.
template <> struct Extensions::EnumNames<Ads::Data::EnumAdPlacementType> {
    using E = Ads::Data::EnumAdPlacementType;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, Banner),
                                                   MERGE_ENUM_NAME(E, SkipGeneratorCooldown),
                                                   MERGE_ENUM_NAME(E, GetMoreEnergy), MERGE_ENUM_NAME(E, Interstitial)};
};
