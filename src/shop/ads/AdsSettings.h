// The advertising's authored values, read from "data/shop/ads.json": the rules each placement follows
// (triggers with their cooldowns), the load delays, and the rewards of the automatic interstitial. The ad
// service's account key is a setting too, but never one kept in the repository: the file holds it empty and
// an installed game is given it from outside (see AdsBuilder). It is never written to the log.
#pragma once

#include "wallet/ads/EnumAdPlacementType.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ads::Settings {

// One rule: the placements it governs and the waits before they may show an ad again.
struct AdTriggerSettings {
    std::vector<Data::EnumAdPlacementType> placements;
    // Minimum time since the last ad that stamped the global clock.
    float globalCooldownInSeconds = 0;
    // Minimum time since the pair's last rewarded show that paid.
    float localCooldownInSeconds = 0;
    // A show under this rule stamps the global clock when it ends.
    bool updatesLastAdTicks = false;

    bool Governs(Data::EnumAdPlacementType placement) const {
        for (Data::EnumAdPlacementType p : placements)
            if (p == placement)
                return true;
        return false;
    }

    template <class V> void Fields(V& v) {
        v("placements", placements);
        v("globalCooldownInSeconds", globalCooldownInSeconds);
        v("localCooldownInSeconds", localCooldownInSeconds);
        v("updatesLastAdTicks", updatesLastAdTicks);
    }
};

// One possible reward of the automatic interstitial.
struct InterstitialRewardSetting {
    Shop::Data::EnumCurrencyType type = Shop::Data::EnumCurrencyType::None;
    int32_t amount = 0;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("amount", amount);
    }
};

struct InterstitialsAdsSettings {
    std::vector<InterstitialRewardSetting> rewards;

    template <class V> void Fields(V& v) { v("rewards", rewards); }
};

struct AdsSettings {
    float reloadAdDelayAfterLoadFailed = 5;
    std::vector<AdTriggerSettings> interstitialTriggers;
    float interstitialAdsLoadDelay = 0;
    std::vector<AdTriggerSettings> rewardedTriggers;
    float rewardedAdsLoadDelay = 0;
    // The account key of the ad mediation service.
    std::string sdkKey;
    // Opens the service's mediation debugger right after it has started (developer mode only).
    bool showDebugger = false;
    // Ads are switched off: every type counts as loaded and a rewarded request pays without an advert.
    bool adIdsNotSet = false;
    // The automatic interstitial's tuning until the remote configuration replaces it.
    float firstInterstitialShowDelay = 120;
    float secondInterstitialShowDelay = 180;
    int32_t firstPlayDayToShowInterstitial = 2;
    std::vector<std::string> interstitialRegions;
    InterstitialsAdsSettings interstitialSetting;

    template <class V> void Fields(V& v) {
        v("reloadAdDelayAfterLoadFailed", reloadAdDelayAfterLoadFailed);
        v("interstitialTriggers", interstitialTriggers);
        v("interstitialAdsLoadDelay", interstitialAdsLoadDelay);
        v("rewardedTriggers", rewardedTriggers);
        v("rewardedAdsLoadDelay", rewardedAdsLoadDelay);
        v("sdkKey", sdkKey);
        v("showDebugger", showDebugger);
        v("adIdsNotSet", adIdsNotSet);
        v("firstInterstitialShowDelay", firstInterstitialShowDelay);
        v("secondInterstitialShowDelay", secondInterstitialShowDelay);
        v("firstPlayDayToShowInterstitial", firstPlayDayToShowInterstitial);
        v("interstitialRegions", interstitialRegions);
        v("interstitialSetting", interstitialSetting);
    }
};

} // namespace Ads::Settings
