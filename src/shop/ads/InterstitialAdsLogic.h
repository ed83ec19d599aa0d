// Drives interstitials through the ad service. Nothing is loaded before the service has started, its load
// delay has passed and the country gate has opened (the player is no payer and the country is one of the
// interstitial regions; the gate is looked at on every regions or country event); from then on one stays
// loaded. It answers the facade's OnShow for an interstitial request, holds the game still while the advert
// covers the screen, and reports its end as OnWatched(true) or its failure as OnDisplayed(false); both
// stamp the global cooldown when the placement's trigger says so.
#pragma once

#include "shop/ads/AdsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Routine.h"

namespace Ads::Logic {

class InterstitialAdsLogic : public framework::SingleBehaviour {
public:
    // The country gate.
    void TryLoadInterstitial();
    bool LoadingAllowed() const { return _loadInterstitial; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Init();
    platform::Routine WaitForGate();
    void LoadInterstitial();
    void ShowInterstitial();
    void OnInterstitialHiddenEvent();
    void OnDisplayFailed();
    void TryUpdateLastAdTicks();

    framework::Inject<AdsFeature> _ads{this};
    framework::Connection _onShow, _onRegions, _onCountry;
    int _listenerId = 0;
    bool _loadInterstitial = false;
    bool _started = false;
};

} // namespace Ads::Logic
