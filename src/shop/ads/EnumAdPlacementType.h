// The places in the game that ask for an advertisement.
#pragma once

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
