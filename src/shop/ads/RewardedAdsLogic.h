// Drives rewarded videos through the ad service: keeps one loaded (the first load a little after the service
// has started, the next after every close or failure, a failed load retried later), answers the facade's
// OnShow for a rewarded request, holds the game still (time scale 0) while the video covers the screen, and
// turns the service's results into the facade's events, show records and cooldown stamps. A video closed
// before its end is counted but stamps no cooldown and raises OnWatched(false). With ads switched off or the
// subscription bought the request is answered at once, as a watched video, without the service.
#pragma once

#include "shop/ads/AdsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Ads::Logic {

class RewardedAdsLogic : public framework::SingleBehaviour {
public:
    void LoadRewardedAd();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Init();
    void ShowRewardedAd();
    void OnRewardedAdDismissedEvent();
    void OnDisplayFailed();

    framework::Inject<AdsFeature> _ads{this};
    framework::Connection _onShow;
    int _listenerId = 0;
    bool _giveReward = false;
    bool _started = false;
};

} // namespace Ads::Logic
