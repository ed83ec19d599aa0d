/*
 * Keeps one holder in the extended shop in step with the offers of the ExtendedItemsShop
 * placement. Offers arrive through the started event or, when they were already running, through
 * the search in OnStart; ShowOffer stores them on the holder and OnUpdate makes the holder visible
 * later. The offer itself lives in the holder's data, while this class keeps only the flags that
 * say whether it is active and still waiting to appear. A tap on the buy button goes out as the
 * shop's buy callback, which SpecialOffersLogic handles.
 */
#include "shop/offers/SpecialOfferAtExtendedShopLogic.h"

#include "shop/views/ExtendedShopRefs.h"
#include "shop/views/SpecialOffersRefs.h"

#include "views/TimeText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Shop::Logic {

using Data::EnumSpecialOfferPlacement;
using ViewId = ::Views::Data::EnumView;

// Looked up anew at each use and null when the shop, its view or the holder is absent, so callers
// have to check the result.
Views::SpecialOfferHolderRefs* SpecialOfferAtExtendedShopLogic::Holder() const {
    Views::ExtendedShopRefs* shop = _shop ? _shop->extendedShopView.Get() : nullptr;
    return shop ? shop->specialOffer.Get() : nullptr;
}

void SpecialOfferAtExtendedShopLogic::OnAwake() {
    if (!_shop)
        return;
    _onStarted = _shop->OnSpecialOfferStarted.Subscribe([this](const ShopFeature::OfferPtr& data) {
        if (data && data->settings && data->settings->placement == EnumSpecialOfferPlacement::ExtendedItemsShop)
            ShowOffer(data);
    });
    _onComplete = _shop->OnSpecialOfferComplete.Subscribe([this](const ShopFeature::OfferPtr& data) {
        if (data && data->settings && data->settings->placement == EnumSpecialOfferPlacement::ExtendedItemsShop)
            HideOffer();
    });
    if (Views::SpecialOfferHolderRefs* holder = Holder(); holder && holder->buyBtn)
        _buyListener = holder->buyBtn->onClick.AddListener([this] { BuySpecialOfferBtnClicked(); });
    if (_viewsFeature)
        _onSetActive = _viewsFeature->OnSetActive.Subscribe([this](ViewId view, bool state) {
            // The window may open long after ShowOffer ran, so the amount and the prices are
            // written again from the current settings and store data.
            if (view == ViewId::ExtendedShop && state && _isActive)
                DrawOffer();
        });
}

void SpecialOfferAtExtendedShopLogic::OnStart() {
    // Offers restored from a save are put into the list without a started event, so the
    // subscription in OnAwake does not report them.
    if (_shop && _shop->activeSpecialOffers) {
        const auto& offers = *_shop->activeSpecialOffers;
        const auto first = std::find_if(offers.begin(), offers.end(), [](const ShopFeature::OfferPtr& offer) {
            return offer && offer->settings &&
                   offer->settings->placement == EnumSpecialOfferPlacement::ExtendedItemsShop;
        });
        if (first != offers.end())
            ShowOffer(*first);
    }
    // A started event may already have activated the holder before this point; then it must not be
    // hidden.
    if (!_isActive)
        HideOffer();
}

void SpecialOfferAtExtendedShopLogic::OnDestroyed() {
    _onStarted.Disconnect();
    _onComplete.Disconnect();
    _onSetActive.Disconnect();
    if (Views::SpecialOfferHolderRefs* holder = Holder(); holder && holder->buyBtn && _buyListener >= 0)
        holder->buyBtn->onClick.RemoveListener(_buyListener);
}

void SpecialOfferAtExtendedShopLogic::OnUpdate() {
    Views::SpecialOfferHolderRefs* holder = Holder();
    if (!holder)
        return;
    if (_waitingToShow) {
        platform::GameObject* parent = holder->GetGameObject().Parent();
        // A holder without a parent has nothing to wait for and is shown at once.
        if (!parent || parent->ActiveInHierarchy()) {
            _waitingToShow = false;
            if (_isActive)
                holder->GetGameObject().SetActive(true);
        }
    }
    DrawSecondsLeft();
}

void SpecialOfferAtExtendedShopLogic::ShowOffer(const ShopFeature::OfferPtr& data) {
    Views::SpecialOfferHolderRefs* holder = Holder();
    if (!holder)
        return;
    _isActive = true;
    holder->data = data;
    // The holder is not activated here: OnUpdate does it once the parent is active in the
    // hierarchy. Its texts can be written already while it is hidden.
    _waitingToShow = true;
    DrawOffer();
}

// The offer stays in the holder's data; clearing _isActive is what stops the countdown and the
// redraw on opening.
void SpecialOfferAtExtendedShopLogic::HideOffer() {
    _isActive = false;
    _waitingToShow = false;
    if (Views::SpecialOfferHolderRefs* holder = Holder())
        holder->GetGameObject().SetActive(false);
}

void SpecialOfferAtExtendedShopLogic::DrawOffer() {
    Views::SpecialOfferHolderRefs* holder = Holder();
    if (!holder || !holder->data || !holder->data->settings)
        return;
    const Data::SpecialOfferSettings& s = *holder->data->settings;
    if (holder->amountText)
        holder->amountText->text = "+" + std::to_string(s.coins);
    // The discount key sets the main price when there is one. With both keys the full price is
    // shown beside it; with only the full price key, that key gives the main price and the second
    // text is hidden.
    const std::string& key = s.purchaseKeyWithDiscount.empty() ? s.purchaseKeyFullPrice : s.purchaseKeyWithDiscount;
    if (holder->costText)
        holder->costText->text = _purchases ? _purchases->GetProductKeyCost(key) : std::string();
    const bool both = !s.purchaseKeyWithDiscount.empty() && !s.purchaseKeyFullPrice.empty();
    if (holder->fullCostText) {
        holder->fullCostText->GetGameObject().SetActive(both);
        holder->fullCostText->text = both && _purchases ? _purchases->GetProductKeyCost(s.purchaseKeyFullPrice) : "";
    }
}

void SpecialOfferAtExtendedShopLogic::DrawSecondsLeft() {
    Views::SpecialOfferHolderRefs* holder = Holder();
    if (!_isActive || !holder || !holder->data || !holder->timeLeftText)
        return;
    // Exactly -1 stands for an offer without a countdown and hides the text. Other negative values
    // are drawn as 0, for example -0.4 in the moment before the offer is removed.
    holder->timeLeftText->GetGameObject().SetActive(holder->data->secondsLeft != -1);
    holder->timeLeftText->SetTime(std::max(0.0f, holder->data->secondsLeft));
}

void SpecialOfferAtExtendedShopLogic::BuySpecialOfferBtnClicked() {
    Views::SpecialOfferHolderRefs* holder = Holder();
    if (!holder || !_shop)
        return;
    // The spawn zone is handed over before the callback, so it is already known when the purchase
    // begins. An offer that is null is turned away by the callback's handler, which finds no
    // product for it.
    _shop->moneySource = holder->spawnZone.Get();
    _shop->OnBuySpecialOfferCallback.Invoke(holder->data);
}

} // namespace Shop::Logic
