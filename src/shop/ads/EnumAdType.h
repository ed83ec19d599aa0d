// The kinds of advertisement.
#pragma once

namespace Ads::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumAdType {
    None = 0,
    Rewarded = 1,
    Interstitial = 2,
    Banner = 3,
};

} // namespace Ads::Data
