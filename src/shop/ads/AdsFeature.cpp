#include "shop/ads/AdsFeature.h"

#include "common/DelayedCallUtil.h"

#include "platform/ads/IAdService.h"
#include "platform/ads/LocalAdService.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Ads {

using Data::EnumAdPlacementType;
using Data::EnumAdType;

Data::EnumAdType AdsFeature::LastAdType = Data::EnumAdType::None;
Data::EnumAdPlacementType AdsFeature::LastAdPlacement = Data::EnumAdPlacementType::None;

namespace {

platform::AdType ToPlatform(EnumAdType type) {
    return static_cast<platform::AdType>(static_cast<int>(type));
}

EnumAdType FromPlatform(platform::AdType type) {
    return static_cast<EnumAdType>(static_cast<int>(type));
}

bool IsFullScreen(EnumAdType type) {
    return type == EnumAdType::Rewarded || type == EnumAdType::Interstitial;
}

} // namespace

AdsFeature::AdsFeature() = default;

AdsFeature::~AdsFeature() = default;

void AdsFeature::OnAwake() {
    if (!_service) {
        _localService = std::make_unique<platform::LocalAdService>(GetEngine());
        _service = _localService.get();
    }
    platform::AdServiceListener listener;
    listener.onSdkInitialized = [this](const platform::AdSdkConfiguration&) {
        Load(EnumAdType::Rewarded);
        Load(EnumAdType::Interstitial);
    };
    listener.onAdLoadFailed = [this](platform::AdType type, platform::AdErrorCode) {
        Common::DelayedCallUtil::DelayedCall(*this, LoadRetrySeconds, [this, type] { Load(FromPlatform(type)); });
    };
    listener.onAdDisplayed = [this](platform::AdType) { OnDisplayed.Invoke(true); };
    listener.onAdDisplayFailed = [this](platform::AdType type, platform::AdErrorCode) {
        OnDisplayed.Invoke(false);
        Load(FromPlatform(type));
    };
    listener.onAdRewarded = [this](platform::AdType) { _rewardEarned = true; };
    listener.onAdHidden = [this](platform::AdType type) { OnHidden(FromPlatform(type)); };
    _listenerId = _service->AddListener(std::move(listener));
}

void AdsFeature::OnStart() {
    // The consent flow starts the service once it has the player's answer; a service already running is
    // only asked for its ads.
    if (_service->IsInitialized()) {
        Load(EnumAdType::Rewarded);
        Load(EnumAdType::Interstitial);
    } else {
        _service->Initialize();
    }
}

void AdsFeature::OnDestroyed() {
    if (_service && _listenerId)
        _service->RemoveListener(_listenerId);
    _listenerId = 0;
}

void AdsFeature::Load(EnumAdType type) {
    if (_service && IsFullScreen(type) && !_service->IsAdReady(ToPlatform(type)))
        _service->LoadAd(ToPlatform(type));
}

void AdsFeature::OnHidden(EnumAdType type) {
    const bool watched = type == EnumAdType::Rewarded && _rewardEarned;
    _rewardEarned = false;
    OnWatched.Invoke(watched);
    Load(type);
}

bool AdsFeature::AdReady(EnumAdType type, EnumAdPlacementType) const {
    return _service && IsFullScreen(type) && _service->IsAdReady(ToPlatform(type));
}

float AdsFeature::GetCooldownLeftInSeconds(EnumAdType type, EnumAdPlacementType) const {
    return _service && IsFullScreen(type) ? static_cast<float>(_service->GetCooldownLeftInSeconds(ToPlatform(type)))
                                          : 0.0f;
}

bool AdsFeature::TryShowAd(EnumAdType type, EnumAdPlacementType placement, bool) {
    if (!AdReady(type, placement)) {
        platform::Log::Warning(fmt::format("Ads: no ad of type {0} is ready for placement {1}", static_cast<int>(type),
                                           static_cast<int>(placement)),
                               this);
        return false;
    }
    LastAdType = type;
    LastAdPlacement = placement;
    _rewardEarned = false;
    _service->ShowAd(ToPlatform(type));
    return true;
}

} // namespace Ads
