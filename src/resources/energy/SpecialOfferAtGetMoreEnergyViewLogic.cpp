/*
 * Keeps one special offer in step with its holder in the energy window. Shop events and a scan at
 * start lead to Show or Hide; Show fills the holder through Draw, and OnUpdate switches the holder
 * on when its parent is on screen and runs the countdown. A purchase takes three steps:
 * BuyBtnClicked remembers the offer's id, OfferBought matches it against the shop's event, and
 * CloseOnceSaved closes the window when no grant awaits its save.
 */
#include "resources/energy/SpecialOfferAtGetMoreEnergyViewLogic.h"

#include "resources/energy/views/SpecialOfferHolderRefs.h"

#include "shop/data/SpecialOfferData.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <string>

namespace Energy {

using OfferPtr = Shop::Logic::ShopFeature::OfferPtr;
using ::Views::Data::EnumView;

void SpecialOfferAtGetMoreEnergyViewLogic::OnAwake() {
    if (_shop) {
        _onStarted = _shop->OnSpecialOfferStarted.Subscribe([this](const OfferPtr& offer) {
            if (IsPlacedHere(offer))
                Show(offer);
        });
        _onComplete = _shop->OnSpecialOfferComplete.Subscribe([this](const OfferPtr& offer) {
            if (IsPlacedHere(offer))
                Hide();
        });
        _onBought = _shop->OnSpecialOfferBought.Subscribe([this](const OfferPtr& offer) { OfferBought(offer); });
    }
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe([this](EnumView view, bool active) {
            // Asks for the costs again at each opening while an offer is held, so the texts do not
            // stay as they were when the offer arrived.
            if (view == EnumView::GetMoreEnergy && active && _isActive)
                Draw();
        });
    if (Views::SpecialOfferHolderRefs* refs = holder.Get(); refs && refs->buyBtn)
        _buyListener = refs->buyBtn->onClick.AddListener([this] { BuyBtnClicked(); });
}

void SpecialOfferAtGetMoreEnergyViewLogic::OnStart() {
    if (_shop && _shop->activeSpecialOffers)
        for (const OfferPtr& offer : *_shop->activeSpecialOffers)
            if (IsPlacedHere(offer)) {
                // The first match in list order takes the holder; the return keeps the Hide below
                // from undoing it.
                Show(offer);
                return;
            }
    Hide();
}

void SpecialOfferAtGetMoreEnergyViewLogic::OnDestroyed() {
    if (Views::SpecialOfferHolderRefs* refs = holder.Get(); refs && refs->buyBtn && _buyListener >= 0)
        refs->buyBtn->onClick.RemoveListener(_buyListener);
    _onStarted = {};
    _onComplete = {};
    _onBought = {};
    _onSetActive = {};
}

bool SpecialOfferAtGetMoreEnergyViewLogic::IsPlacedHere(const OfferPtr& offer) {
    return offer && offer->settings &&
           offer->settings->placement == Shop::Data::EnumSpecialOfferPlacement::GetMoreEnergy;
}

void SpecialOfferAtGetMoreEnergyViewLogic::Show(const OfferPtr& offer) {
    Views::SpecialOfferHolderRefs* refs = holder.Get();
    if (!refs)
        return;
    _isActive = true;
    refs->data = offer;
    Draw();
    _waitingToShow = true;
}

void SpecialOfferAtGetMoreEnergyViewLogic::Hide() {
    // _boughtHere and _closeOnceSaved are left alone, so an offer that ends before its bought
    // event or its save can still close the window.
    _isActive = false;
    _waitingToShow = false;
    if (Views::SpecialOfferHolderRefs* refs = holder.Get()) {
        refs->data = nullptr;
        refs->GetGameObject().SetActive(false);
    }
}

void SpecialOfferAtGetMoreEnergyViewLogic::Draw() {
    Views::SpecialOfferHolderRefs* refs = holder.Get();
    if (!refs || !refs->data || !refs->data->settings)
        return;
    const Shop::Data::SpecialOfferSettings& s = *refs->data->settings;
    if (refs->amountText)
        refs->amountText->text = "+" + std::to_string(s.energy);
    // The discount key wins when it is set. With both keys the button shows the discounted cost
    // and the crossed text the full one; with a single key the button shows that cost and the
    // crossed text is hidden.
    const std::string& key = s.purchaseKeyWithDiscount.empty() ? s.purchaseKeyFullPrice : s.purchaseKeyWithDiscount;
    if (refs->costText)
        refs->costText->text = _purchases ? _purchases->GetProductKeyCost(key) : std::string();
    const bool both = !s.purchaseKeyWithDiscount.empty() && !s.purchaseKeyFullPrice.empty();
    if (platform::ui::Text* full = refs->fullCostText.Get()) {
        full->GetGameObject().SetActive(both);
        full->text = both && _purchases ? _purchases->GetProductKeyCost(s.purchaseKeyFullPrice) : std::string();
    }
}

void SpecialOfferAtGetMoreEnergyViewLogic::OfferBought(const OfferPtr& offer) {
    if (_boughtHere.empty() || !offer || !offer->settings || offer->settings->id != _boughtHere)
        return;
    // Cleared at the first match, so a second event for the same purchase does nothing.
    _boughtHere.clear();
    _closeOnceSaved = true;
}

// The purchase flow saves the grant and tells the store once that save is on the disk: only then does the
// window close.
void SpecialOfferAtGetMoreEnergyViewLogic::CloseOnceSaved() {
    if (!_closeOnceSaved || (_purchases && _purchases->HasGrantsAwaitingSave()))
        return;
    // Cleared even if the window is already closed, so an old purchase cannot shut a later
    // opening.
    _closeOnceSaved = false;
    if (_views && _views->IsActive(EnumView::GetMoreEnergy))
        _views->SetActive(EnumView::GetMoreEnergy, false);
}

void SpecialOfferAtGetMoreEnergyViewLogic::OnUpdate() {
    // Comes before the holder check, so a pending close does not depend on the holder.
    CloseOnceSaved();
    Views::SpecialOfferHolderRefs* refs = holder.Get();
    if (!refs)
        return;
    if (_waitingToShow) {
        const platform::GameObject* parent = refs->GetGameObject().Parent();
        // A holder without a parent counts as on screen. Once switched on it stays active itself
        // and appears and vanishes with its window.
        if (!parent || parent->ActiveInHierarchy()) {
            _waitingToShow = false;
            if (_isActive)
                refs->GetGameObject().SetActive(true);
        }
    }
    if (!_isActive || !refs->data || !refs->timeLeftText)
        return;
    const float left = refs->data->secondsLeft;
    // A value of -1 means no countdown and hides the text. Other negatives are clamped: -0.4 shows
    // as 0, while 90 passes unchanged.
    refs->timeLeftText->GetGameObject().SetActive(left != -1);
    refs->timeLeftText->SetTime(std::max(0.0f, left));
}

void SpecialOfferAtGetMoreEnergyViewLogic::BuyBtnClicked() {
    Views::SpecialOfferHolderRefs* refs = holder.Get();
    if (!refs || !refs->data || !_shop)
        return;
    if (_energy)
        _energy->energySource = refs->spawnZone;
    // Stored before the shop is asked, so a bought event raised inside the call would already
    // match. Without settings the id stays empty and OfferBought ignores the event.
    _boughtHere = refs->data->settings ? refs->data->settings->id : std::string();
    _shop->BuySpecialOffer(refs->data);
}

} // namespace Energy
