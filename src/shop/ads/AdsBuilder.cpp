#include "shop/ads/AdsBuilder.h"

#include "shop/ads/AdStandInLogic.h"
#include "shop/ads/AdsFeature.h"

#include "platform/ads/LocalAdService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <cstdlib>
#include <string>

namespace Ads {

namespace {

Settings::AdsSettings ReadAdsSettings(const platform::PackagedData& package) {
    Settings::AdsSettings settings;
    std::string text;
    std::string error;
    if (!package.ReadText(AdsSettingsPath, text))
        platform::Log::Error(std::string("Settings \"") + AdsSettingsPath + "\" are missing; the built-in values are used");
    else if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(std::string("Settings \"") + AdsSettingsPath + "\" are unreadable (" + error +
                             "); the built-in values are used");
        settings = {};
    }
    // The account key is given to an installed game from outside; whatever the file holds is not used.
    const char* key = std::getenv(SdkKeyVariable);
    settings.sdkKey = key ? key : "";
    return settings;
}

} // namespace

void BuildAds(platform::Scene& scene) {
    platform::GameObject* root = scene.CreateRoot("Ads");
    AdsFeature* ads = AddAds(*root);
    ads->settings = ReadAdsSettings(scene.GetEngine().Packaged());
    ads->firstInterstitialShowDelay = ads->settings.firstInterstitialShowDelay;
    ads->secondInterstitialShowDelay = ads->settings.secondInterstitialShowDelay;
    ads->firstPlayDayToShowInterstitial = ads->settings.firstPlayDayToShowInterstitial;
    ads->InterstitialsRegions = {ads->settings.interstitialRegions.begin(), ads->settings.interstitialRegions.end()};
    // The game's own run: the stand-in advert stays until the player closes it.
    platform::LocalAdOptions options;
    options.closedByPlayer = true;
    options.closeAfterSeconds = 5;
    auto* service = ads->MakeLocalService(options);
    Logic::BuildAdStandIn(*scene.CreateRoot("AdStandIn"), *service);
}

} // namespace Ads
