/*
 * Loads the banner when the service reports its start, then lets the banner's load and each
 * product update decide whether it is seen. That check does not show or hide anything itself: it
 * asks the facade, whose OnShow and OnHide events come back here and reach the service.
 */
#include "shop/ads/BannerAdsLogic.h"

#include "shop/purchases/PurchasesFeature.h"

#include "platform/ads/IAdService.h"
#include "platform/core/Log.h"

#include <string>

namespace Ads::Logic {

using Data::EnumAdPlacementType;
using Data::EnumAdType;
using platform::AdType;

void BannerAdsLogic::OnAwake() {
    if (!_ads)
        return;
    platform::AdServiceListener listener;
    listener.onSdkInitialized = [this](const platform::AdSdkConfiguration&) {
        platform::Log::Info("Banner init", this);
        CreateBanner();
    };
    listener.onAdLoaded = [this](AdType type) {
        if (type != AdType::Banner)
            return;
        platform::Log::Info("Banner loaded", this);
        // Never lowered again, so a later product update can show or hide the banner without a new
        // load event.
        _loaded = true;
        TryShowOrHideBanner();
    };
    listener.onAdLoadFailed = [this](AdType type, platform::AdErrorCode code) {
        if (type == AdType::Banner)
            platform::Log::Info("Banner load failed: banner ---//--- " + std::to_string(static_cast<int>(code)), this);
    };
    _listenerId = _ads->Service()->AddListener(std::move(listener));
    _onShow = _ads->OnShow.Subscribe([this] { ShowBanner(); });
    _onHide = _ads->OnHide.Subscribe([this](EnumAdType type) { HideBanner(type); });
    if (_purchases)
        _onProducts = _purchases->OnProductsUpdated.Subscribe([this] { TryShowOrHideBanner(); });
}

void BannerAdsLogic::OnDestroyed() {
    _onShow.Disconnect();
    _onHide.Disconnect();
    _onProducts.Disconnect();
    if (_ads && _listenerId)
        _ads->Service()->RemoveListener(_listenerId);
    _listenerId = 0;
}

void BannerAdsLogic::CreateBanner() {
    platform::Log::Info("Creating banner", this);
    _ads->Service()->LoadAd(AdType::Banner);
}

bool BannerAdsLogic::AdsDisabled() const {
    return _ads->IsNoAdsBought();
}

void BannerAdsLogic::TryShowOrHideBanner() {
    // The load and the store's start can come in either order. A banner that loads first returns
    // here, and the next product update repeats the check.
    if (!_ads || !_ads->Service()->IsInitialized() || !_loaded || !_purchases || !_purchases->purchasesInitialized)
        return;
    if (AdsDisabled())
        _ads->OnHide.Invoke(EnumAdType::Banner);
    else
        _ads->TryShowAd(EnumAdType::Banner, EnumAdPlacementType::Banner, false);
}

void BannerAdsLogic::ShowBanner() {
    // OnShow carries no type, so the shared LastAdType tells whose request it is; a rewarded or
    // interstitial request ends here.
    if (AdsFeature::LastAdType != EnumAdType::Banner)
        return;
    platform::Log::Info("Showing banner", this);
    _ads->Service()->ShowBanner();
}

void BannerAdsLogic::HideBanner(EnumAdType type) {
    if (type != EnumAdType::Banner)
        return;
    platform::Log::Info("Hiding banner", this);
    _ads->Service()->HideBanner();
}

} // namespace Ads::Logic
