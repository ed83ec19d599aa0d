// The get-more-energy window: it opens from the energy counter and when a generator asks for more energy
// than the player has, and offers energy for a rewarded ad (a run of growing amounts while the ad cools
// down, one fixed amount for a payer) and energy for emeralds (a price that climbs with each purchase of
// the day and starts over after local midnight). Every grant is posted to the energy queue; the emeralds
// are spent through a wallet transaction whose success is the balance test made at the tap.
#pragma once

#include "wallet/energy/EnergyFeature.h"

#include "core/audio/AudioFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "items/logic/ItemsFeature.h"
#include "shop/ads/AdsFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "items/tutorial/ITutorialState.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <memory>

namespace Energy::Views {
class GetMoreEnergyOfferRefs;
class GetMoreEnergyViewRefs;
} // namespace Energy::Views

namespace Energy {

class GetMoreEnergyViewLogic : public framework::UpdateSystem {
public:
    GetMoreEnergyViewLogic();
    ~GetMoreEnergyViewLogic() override;

    // The window's scene references; set by the builder.
    platform::Ref<Views::GetMoreEnergyViewRefs> refs;

    // The energy counter's button: opens the window.
    void EnergyBtnClicked();
    // The ad tile's button: asks for the rewarded ad of the window's placement.
    void GetForAdBtnClicked();
    // The emerald tile's button: buys energy for today's price, or fails without enough emeralds.
    void GetForEmeraldsBtnClicked();
    void SubscriptionOfferClicked();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    bool IsPayer() const;
    bool IsOpen() const;
    void RequestView(bool open);
    void RefreshView();
    void RefreshForAdOfferView(Views::GetMoreEnergyOfferRefs& offer, bool ready);
    void RefreshForEmeraldsOfferView(Views::GetMoreEnergyOfferRefs& offer);
    void TryShowView();
    void OnShopTransactionComplete(const Shop::Data::CurrencyTransactionPtr& transaction);
    void AdWatched(bool watched);
    void ViewSetActive(::Views::Data::EnumView view, bool isActive);
    void SaveAfterGrant();
    void BindShopTiles();
    bool IsShopOpenAtPart() const;
    void SubscriptionOnSetActive(bool active);

    framework::Inject<EnergyFeature> _energy{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Ads::AdsFeature> _ads{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Subscription::SubscriptionFeature> _subscription{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};

    bool _dataLoaded = false;
    // Whether the out-of-energy pop-up was open last frame: the window opens once it has closed.
    bool _prevEnergyRequiredPopupIsActive = false;
    int32_t _energyAtEnergyRequiredPopup = 0;
    // Without that pop-up, the last generation the board reported; a new one that lacked energy opens the window.
    std::shared_ptr<Items::Data::ItemGenerationResult> _lastGenerationResult;
    framework::Connection _onWatched;
    framework::Connection _onTransactionComplete;
    framework::Connection _onSetActive;
    framework::Connection _onAllDataLoaded;
    int _energyBtnListener = -1;
    int _adBtnListener = -1;
    int _emeraldsBtnListener = -1;
    // The shop's copies of the two tiles.
    bool _shopTilesBound = false;
    platform::Ref<Views::GetMoreEnergyOfferRefs> _shopAdOffer;
    platform::Ref<Views::GetMoreEnergyOfferRefs> _shopEmeraldsOffer;
    int _shopAdBtnListener = -1;
    int _shopEmeraldsBtnListener = -1;
    framework::Connection _onSubscriptionSetActive;
};

} // namespace Energy
