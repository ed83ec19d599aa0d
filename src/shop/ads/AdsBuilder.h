// Creates the advertising in the game scene on its own object "Ads": the facade with its settings from
// "data/shop/ads.json", its type logics, save and start, over the local ad service, whose stand-in advert
// is drawn on the root "AdStandIn". The ad service's account key comes from the environment variable
// MERGE_ADS_SDK_KEY of an installed game, never from the repository.
#pragma once

namespace platform {
class Scene;
}

namespace Ads {

inline constexpr const char* AdsSettingsPath = "shop/ads.json";
inline constexpr const char* SdkKeyVariable = "MERGE_ADS_SDK_KEY";

void BuildAds(platform::Scene& scene);

} // namespace Ads
