// The kinds of advertisement.
#pragma once

#include "common/EnumNames.h"

namespace Ads::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumAdType {
    None = 0,
    Rewarded = 1,
    Interstitial = 2,
    Banner = 3,
};

} // namespace Ads::Data

// Names for the analytics, which report a value by its name.
template <> struct Extensions::EnumNames<Ads::Data::EnumAdType> {
    using E = Ads::Data::EnumAdType;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, Rewarded),
                                                   MERGE_ENUM_NAME(E, Interstitial), MERGE_ENUM_NAME(E, Banner)};
};
