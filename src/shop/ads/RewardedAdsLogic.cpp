/*
 * Keeps a rewarded video loaded and answers the facade's OnShow with a show, or with a reward at
 * once when no advert is needed. The service's reward callback only sets _giveReward; the outcome
 * is settled when the video is hidden, where the clocks are stamped, the count is raised and
 * OnWatched reports the flag. The route without an advert ends in the same handler, so its records
 * and events match those of a watched video.
 */
#include "shop/ads/RewardedAdsLogic.h"

#include "common/DelayedCallUtil.h"

#include "platform/ads/IAdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Ads::Logic {

using Data::EnumAdType;
using platform::AdType;

void RewardedAdsLogic::OnAwake() {
    if (!_ads)
        return;
    platform::AdServiceListener listener;
    listener.onSdkInitialized = [this](const platform::AdSdkConfiguration&) { Init(); };
    listener.onAdLoaded = [this](AdType type) {
        if (type == AdType::Rewarded)
            _ads->OnLoaded.Invoke();
    };
    listener.onAdLoadFailed = [this](AdType type, platform::AdErrorCode) {
        // The retry goes through LoadRewardedAd, which drops it if a video has become ready in the
        // meantime.
        if (type == AdType::Rewarded)
            Common::DelayedCallUtil::DelayedCall(*this, _ads->settings.reloadAdDelayAfterLoadFailed,
                                                 [this] { LoadRewardedAd(); });
    };
    listener.onAdDisplayed = [this](AdType type) {
        if (type == AdType::Rewarded)
            _ads->OnDisplayed.Invoke(true);
    };
    listener.onAdClicked = [this](AdType type) {
        if (type == AdType::Rewarded)
            _ads->lastAdClicked = true;
    };
    listener.onAdDisplayFailed = [this](AdType type, platform::AdErrorCode) {
        if (type == AdType::Rewarded)
            OnDisplayFailed();
    };
    listener.onAdRewarded = [this](AdType type) {
        if (type == AdType::Rewarded)
            _giveReward = true;
    };
    listener.onAdHidden = [this](AdType type) {
        if (type == AdType::Rewarded)
            OnRewardedAdDismissedEvent();
    };
    _listenerId = _ads->Service()->AddListener(std::move(listener));
    _onShow = _ads->OnShow.Subscribe([this] { ShowRewardedAd(); });
}

void RewardedAdsLogic::OnStart() {
    // A service another part of the game has already started only needs its first video.
    if (_ads && _ads->Service()->IsInitialized())
        Init();
}

void RewardedAdsLogic::OnDestroyed() {
    _onShow.Disconnect();
    if (_ads && _listenerId)
        _ads->Service()->RemoveListener(_listenerId);
    _listenerId = 0;
}

void RewardedAdsLogic::Init() {
    // The service's start event and OnStart can both lead here; only the first plans the delayed
    // load.
    if (_started)
        return;
    _started = true;
    Common::DelayedCallUtil::DelayedCall(*this, _ads->settings.rewardedAdsLoadDelay, [this] { LoadRewardedAd(); });
}

void RewardedAdsLogic::LoadRewardedAd() {
    platform::IAdService& service = *_ads->Service();
    if (service.IsInitialized() && !service.IsAdReady(AdType::Rewarded))
        service.LoadAd(AdType::Rewarded);
}

void RewardedAdsLogic::ShowRewardedAd() {
    if (AdsFeature::LastAdType != EnumAdType::Rewarded)
        return;
    _ads->lastAdClicked = false;
    // Reset for each request, so a reward from an earlier video cannot pay for one that is closed
    // early.
    _giveReward = false;
    // Displayed and watched are both reported within this call, and the time scale is never set to
    // 0 on this route.
    if (_ads->settings.adIdsNotSet || _ads->IsSubscriptionBought()) {
        _ads->OnDisplayed.Invoke(true);
        _giveReward = true;
        OnRewardedAdDismissedEvent();
        return;
    }
    GetEngine().SetTimeScale(0);
    _ads->Service()->ShowAd(AdType::Rewarded);
}

void RewardedAdsLogic::OnRewardedAdDismissedEvent() {
    AdsFeature& ads = *_ads;
    const auto type = AdsFeature::LastAdType;
    const auto placement = AdsFeature::LastAdPlacement;
    // A video closed without a reward stamps neither clock, so it starts no cooldown, yet
    // showCount below rises all the same.
    if (_giveReward) {
        const auto* trigger = ads.GetAddTriggerSettings(EnumAdType::Rewarded, placement);
        if (trigger && trigger->updatesLastAdTicks)
            ads.lastAdTicks = ads.Now();
        ads.GetAdData(type, placement)->lastShowTicks = ads.Now();
    }
    GetEngine().SetTimeScale(1);
    ads.adTypeInProgress = EnumAdType::None;
    ++ads.GetAdData(type, placement)->showCount;
    // Taken once everything else is settled: when the subscribers run, time moves again and no
    // advert is in progress.
    const bool watched = _giveReward;
    ads.OnWatched.Invoke(watched);
    LoadRewardedAd();
    _giveReward = false;
}

// Neither the clocks nor showCount change here, so a failed display does not use up the
// placement's cooldown.
void RewardedAdsLogic::OnDisplayFailed() {
    GetEngine().SetTimeScale(1);
    _ads->adTypeInProgress = EnumAdType::None;
    _ads->OnDisplayed.Invoke(false);
    LoadRewardedAd();
}

} // namespace Ads::Logic
