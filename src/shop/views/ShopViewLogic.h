// The shop window's behaviour: turns an open request (ShopFeature.shopPartToOpen) into the Shop screen queued
// with the screen manager, the right tab shown and the list scrolled to the part; closes the window when some
// feature sets openedShopPart to None; keeps the HUD open-shop buttons up to date (enabled while the shop is
// unlocked, a red point for unseen daily deals, a sale badge while a shop-placement offer runs); shows the
// blocks of the board the player is on; locks the lists while a tutorial step runs; lowers the shown balances
// at once on a spend; and opens the emerald packs when an emerald spend fails. While a purchase waits for the
// store, and a moment after it answered, the real-money buy buttons (the packs, the special offer cards, the
// subscription tile) are inactive: a double tap never lands on a tile that changed under the finger.
//
// Requests are dropped while the player's level is 0. The Bakery board's shop is not in the game yet, so
// requests there are refused. The tutorial's step changes are seen by comparing its current step with the
// one of the previous frame.
#pragma once

#include "shop/data/EnumShopPart.h"
#include "shop/logic/ShopFeature.h"

#include "shop/purchases/PurchasesFeature.h"

#include "items/logic/ItemsFeature.h"
#include "wallet/experience/ExperienceWallet.h"
#include "items/tutorial/ITutorialState.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Object.h"

#include <vector>

namespace Shop::Views {

class ScrollShopRefs;

class ShopViewLogic : public framework::UpdateSystem {
public:
    ShopViewLogic();
    ~ShopViewLogic() override;

    platform::Ref<ScrollShopRefs> _scrollShopRefs;

    // Closes the window in the next update. The close control calls it.
    void Close();
    // A request to open at the part, refused on the Bakery board.
    void RequestPart(Data::EnumShopPart part);
    // A shop-placement special offer runs.
    bool AnyShopPlacementOffer() const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void AddViewToWaiting();
    void HideView();
    void RefreshView();
    void BlockShopScrollsIfTutorialActive();
    void LockBuyButtonsWhilePurchasing();
    // Hides the blocks of the shop list that show no tile and closes the list up over them.
    void HideEmptySections();
    void SwitchTabs(Data::EnumShopPart part);
    void ShowView(::Views::Data::EnumView view, bool isActive);
    void OpenShopPart();
    void ScrollToShopPart();
    void ScrollToRectCenter(const Logic::ShopFeature::OfferPtr& offer);
    void ShowShopWithEmeraldsPacks(const Logic::ShopFeature::TransactionPtr& transaction);
    bool IsAnyOfferActiveInXmas() const;

    framework::Inject<Logic::ShopFeature> _shop{this};
    framework::Inject<Experience::ExperienceWallet> _exp{this};
    framework::Inject<Tutorial::ITutorialState> _tutorial{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Purchases::PurchasesFeature> _purchases{this};
    bool _buyButtonsLocked = false;
    // Seconds the buy buttons stay inactive after a purchase ended.
    static constexpr double BuyButtonsRestSeconds = 0.5;
    double _buyButtonsRestLeft = 0;

    Data::EnumShopPart _openedShopPart = Data::EnumShopPart::None;
    Tutorial::Data::EnumTutorialStep _tutorialStep = Tutorial::Data::EnumTutorialStep::None;
    bool _firstOpenedShop = true;
    std::vector<int> _buttonListeners;
    framework::Connection _onSetActive;
    framework::Connection _onShownObject;
    framework::Connection _onTransactionFailed;
};

} // namespace Shop::Views
