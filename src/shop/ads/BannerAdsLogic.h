// Keeps a banner at the bottom of the screen for players who have not bought NoAds: created once the ad
// service has started, shown through the facade whenever it has loaded or the products change, hidden once
// NoAds is bought. Nothing happens before the store has initialised.
#pragma once

#include "shop/ads/AdsFeature.h"
#include "shop/purchases/PurchasesFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"


namespace Ads::Logic {

class BannerAdsLogic : public framework::SingleBehaviour {
public:
    bool AdsDisabled() const;
    void TryShowOrHideBanner();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void CreateBanner();
    void ShowBanner();
    void HideBanner(Data::EnumAdType type);

    framework::Inject<AdsFeature> _ads{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Connection _onShow, _onHide, _onProducts;
    int _listenerId = 0;
    bool _loaded = false;
};

} // namespace Ads::Logic
