/*
 * Two paths meet in one routine: the service's start launches WaitForGate, while the regions and
 * country events run TryLoadInterstitial, which raises the flag the routine polls. A show begins
 * with the facade's OnShow and ends in the hidden or the display-failed handler, and both let time
 * run again, clear the advert in progress, tell the facade's subscribers and ask for the next
 * load.
 */
#include "shop/ads/InterstitialAdsLogic.h"

#include "common/DelayedCallUtil.h"
#include "common/Yield.h"

#include "platform/ads/IAdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Ads::Logic {

using Data::EnumAdType;
using platform::AdType;

void InterstitialAdsLogic::OnAwake() {
    if (!_ads)
        return;
    platform::AdServiceListener listener;
    listener.onSdkInitialized = [this](const platform::AdSdkConfiguration&) { Init(); };
    listener.onAdLoaded = [this](AdType type) {
        if (type == AdType::Interstitial)
            _ads->OnLoaded.Invoke();
    };
    listener.onAdLoadFailed = [this](AdType type, platform::AdErrorCode) {
        // Each failed load plans one more try, 5 seconds later with the default setting.
        // LoadInterstitial drops the try if an advert has become ready meanwhile.
        if (type == AdType::Interstitial)
            Common::DelayedCallUtil::DelayedCall(*this, _ads->settings.reloadAdDelayAfterLoadFailed,
                                                 [this] { LoadInterstitial(); });
    };
    listener.onAdDisplayed = [this](AdType type) {
        if (type == AdType::Interstitial)
            _ads->OnDisplayed.Invoke(true);
    };
    listener.onAdClicked = [this](AdType type) {
        if (type == AdType::Interstitial)
            _ads->lastAdClicked = true;
    };
    listener.onAdDisplayFailed = [this](AdType type, platform::AdErrorCode) {
        if (type == AdType::Interstitial)
            OnDisplayFailed();
    };
    listener.onAdHidden = [this](AdType type) {
        if (type == AdType::Interstitial)
            OnInterstitialHiddenEvent();
    };
    _listenerId = _ads->Service()->AddListener(std::move(listener));
    _onShow = _ads->OnShow.Subscribe([this] { ShowInterstitial(); });
    _onRegions = _ads->OnInterstitialRegionsSet.Subscribe([this] { TryLoadInterstitial(); });
    _onCountry = _ads->OnCountryCodeSet.Subscribe([this] { TryLoadInterstitial(); });
}

void InterstitialAdsLogic::OnStart() {
    // Covers a service that was already running when the listener was added. If the start event
    // comes as well, _started keeps a second routine from being launched.
    if (_ads && _ads->Service()->IsInitialized())
        Init();
}

void InterstitialAdsLogic::OnDestroyed() {
    _onShow.Disconnect();
    _onRegions.Disconnect();
    _onCountry.Disconnect();
    if (_ads && _listenerId)
        _ads->Service()->RemoveListener(_listenerId);
    _listenerId = 0;
}

void InterstitialAdsLogic::Init() {
    if (_started)
        return;
    _started = true;
    StartRoutine(WaitForGate());
}

// One routine looks at the gate every second until loading is allowed (not a new delayed call each second).
platform::Routine InterstitialAdsLogic::WaitForGate() {
    co_yield Utils::Yield::WaitForSeconds(_ads->settings.interstitialAdsLoadDelay);
    // A gate that opened during the load delay is passed here without a further wait.
    while (!_loadInterstitial)
        co_yield Utils::Yield::WaitForSeconds(1.0f);
    LoadInterstitial();
}

// The regions and the country code arrive by separate events in either order: the first call finds
// the other value empty and returns, the second can pass. The flag is only ever raised, so a later
// call that returns early does not close an open gate.
void InterstitialAdsLogic::TryLoadInterstitial() {
    if (!_ads)
        return;
    const AdsFeature& ads = *_ads;
    if (ads.IsPayer()) {
        platform::Log::Info("INTERSTITIAL: not loading because isPayer", this);
        return;
    }
    if (ads.countryCode.empty()) {
        platform::Log::Info("INTERSTITIAL: not loading because countryCode.IsEmpty()", this);
        return;
    }
    if (ads.InterstitialsRegions.empty()) {
        platform::Log::Info("INTERSTITIAL: not loading because InterstitialsRegions.IsEmpty()", this);
        return;
    }
    if (!ads.InterstitialsRegions.contains(ads.countryCode)) {
        platform::Log::Info("INTERSTITIAL: not loading because InterstitialsRegions not contains _ads.countryCode",
                            this);
        return;
    }
    platform::Log::Info("INTERSTITIAL: start loading", this);
    _loadInterstitial = true;
}

void InterstitialAdsLogic::LoadInterstitial() {
    platform::IAdService& service = *_ads->Service();
    if (service.IsInitialized() && !service.IsAdReady(AdType::Interstitial))
        service.LoadAd(AdType::Interstitial);
}

void InterstitialAdsLogic::ShowInterstitial() {
    if (AdsFeature::LastAdType != EnumAdType::Interstitial)
        return;
    _ads->lastAdClicked = false;
    // Both end handlers set the scale back to 1; without that the game would stay frozen after the
    // advert.
    GetEngine().SetTimeScale(0);
    _ads->Service()->ShowAd(AdType::Interstitial);
}

void InterstitialAdsLogic::TryUpdateLastAdTicks() {
    const auto* trigger = _ads->GetAddTriggerSettings(EnumAdType::Interstitial, AdsFeature::LastAdPlacement);
    if (trigger && trigger->updatesLastAdTicks)
        _ads->lastAdTicks = _ads->Now();
}

// The clock, the time scale, the advert in progress and the count are settled before OnWatched, so
// its subscribers find the show finished.
void InterstitialAdsLogic::OnInterstitialHiddenEvent() {
    AdsFeature& ads = *_ads;
    TryUpdateLastAdTicks();
    GetEngine().SetTimeScale(1);
    ads.adTypeInProgress = EnumAdType::None;
    ++ads.GetLastAdData()->showCount;
    ads.OnWatched.Invoke(true);
    LoadInterstitial();
}

void InterstitialAdsLogic::OnDisplayFailed() {
    GetEngine().SetTimeScale(1);
    // A failed display can start the global cooldown just as a close does, but it leaves showCount
    // alone.
    TryUpdateLastAdTicks();
    _ads->adTypeInProgress = EnumAdType::None;
    _ads->OnDisplayed.Invoke(false);
    LoadInterstitial();
}

} // namespace Ads::Logic
