// The extended shop's holder of a special offer of its placement: it holds the first such offer running at
// start and every one that starts later (the latest wins), shows it once the extended shop's content is
// shown, counts it down and sells it; it is hidden when any offer of its placement ends.
#pragma once

#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"

#include "views/ViewsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Shop::Views {
class SpecialOfferHolderRefs;
}

namespace Shop::Logic {

class SpecialOfferAtExtendedShopLogic : public framework::UpdateSystem {
public:
    void ShowOffer(const ShopFeature::OfferPtr& data);
    void HideOffer();
    void DrawOffer();
    void BuySpecialOfferBtnClicked();
    bool IsActive() const { return _isActive; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    Views::SpecialOfferHolderRefs* Holder() const;
    void DrawSecondsLeft();

    framework::Inject<ShopFeature> _shop{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<::Views::ViewsFeature> _viewsFeature{this};

    bool _isActive = false;
    // The holder waits to be shown until its window's content is.
    bool _waitingToShow = false;
    framework::Connection _onStarted;
    framework::Connection _onComplete;
    framework::Connection _onSetActive;
    int _buyListener = -1;
};

} // namespace Shop::Logic
