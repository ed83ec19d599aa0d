// The special offer placed in the get-more-energy window: the first running offer of that placement is
// shown in the window's holder (what it gives, its price, the crossed full price when it has one, and its
// countdown); a new offer of the placement takes the holder, and the holder goes when its offer ends. The
// buy button buys it through the shop, with the energy flying from the holder. Once an offer bought here is
// granted and its save is on the disk, the window closes; a purchase that fails or is cancelled leaves it open.
#pragma once

#include "wallet/energy/EnergyFeature.h"

#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <string>

namespace Energy::Views {
class SpecialOfferHolderRefs;
}

namespace Energy {

class SpecialOfferAtGetMoreEnergyViewLogic : public framework::UpdateSystem {
public:
    // The window's holder; set by the builder.
    platform::Ref<Views::SpecialOfferHolderRefs> holder;

    bool IsShowingOffer() const { return _isActive; }
    void BuyBtnClicked();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void Show(const Shop::Logic::ShopFeature::OfferPtr& offer);
    void Hide();
    void Draw();
    static bool IsPlacedHere(const Shop::Logic::ShopFeature::OfferPtr& offer);
    void OfferBought(const Shop::Logic::ShopFeature::OfferPtr& offer);
    void CloseOnceSaved();

    framework::Inject<EnergyFeature> _energy{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<::Views::IViews> _views{this};

    bool _isActive = false;
    // Shown once the window it sits in is on screen.
    bool _waitingToShow = false;
    framework::Connection _onStarted;
    framework::Connection _onComplete;
    framework::Connection _onBought;
    // The offer last bought with the buy button, until the store grants it.
    std::string _boughtHere;
    // Granted: the window closes once the purchase's save is on the disk.
    bool _closeOnceSaved = false;
    framework::Connection _onSetActive;
    int _buyListener = -1;
};

} // namespace Energy
