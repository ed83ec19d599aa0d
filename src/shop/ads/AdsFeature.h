// Advertising as the game's features use it: whether a rewarded video or an interstitial can be shown now
// for a placement, how long until it can, the request to show one, and what came of the latest show. Over
// the platform's ad service: it loads one ad of each full-screen type once the service has started, loads
// the next after every show, and retries a failed load a little later.
//
// OnDisplayed(true) is raised when an ad comes on screen and OnDisplayed(false) when one fails to; OnWatched
// when it closes, true only for a rewarded video watched to its end. LastAdType and LastAdPlacement tell
// which show it was. The placement rules (how often, where, for whom) are not here yet: every placement may
// show an ad as soon as the service has one ready.
#pragma once

#include "shop/ads/EnumAdPlacementType.h"
#include "shop/ads/EnumAdType.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

#include <memory>

namespace platform {
class IAdService;
class LocalAdService;
} // namespace platform

namespace Ads {

class AdsFeature : public framework::SingleBehaviour {
public:
    static constexpr float LoadRetrySeconds = 5.0f;

    AdsFeature();
    ~AdsFeature() override;

    // The latest ad requested through TryShowAd.
    static Data::EnumAdType LastAdType;
    static Data::EnumAdPlacementType LastAdPlacement;

    framework::Event<bool> OnDisplayed;
    framework::Event<bool> OnWatched;

    // An ad of the type is loaded and the placement may show it now.
    bool AdReady(Data::EnumAdType type, Data::EnumAdPlacementType placement) const;
    // Seconds until the placement may show an ad of the type again; 0 when it may now.
    float GetCooldownLeftInSeconds(Data::EnumAdType type, Data::EnumAdPlacementType placement) const;
    // Shows the ad when it is ready (force: even when a placement rule would hold it back); otherwise
    // refuses and logs. True when the show was requested.
    bool TryShowAd(Data::EnumAdType type, Data::EnumAdPlacementType placement, bool force);

    // The service to use; set before the feature wakes. Without one it makes the local service.
    void SetService(platform::IAdService* service) { _service = service; }
    platform::IAdService* Service() const { return _service; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void Load(Data::EnumAdType type);
    void OnHidden(Data::EnumAdType type);

    std::unique_ptr<platform::LocalAdService> _localService;
    platform::IAdService* _service = nullptr;
    int _listenerId = 0;
    bool _rewardEarned = false;
};

} // namespace Ads
