/*
 * Carries a request for a part of the shop through to an open, scrolled window. The request waits
 * in the feature's shopPartToOpen until the Shop view is active, then moves to openedShopPart, the
 * matching tab is chosen and the list scrolls some frames later. OnUpdate drives this chain and
 * then redraws the shop buttons, the buy locks and the list's blocks, while view, block list and
 * failed transaction events feed into it from outside. Setting openedShopPart to None means
 * closing, which HideView notices by comparing it with the value kept from the previous frame.
 */
#include "shop/views/ShopViewLogic.h"

#include "shop/views/OpenShopBtnRefs.h"
#include "shop/views/ScrollShopRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"
#include "shop/views/SpecialOffersRefs.h"
#include "shop/views/SubscribeAtShopRefs.h"

#include "common/DelayedCallUtil.h"
#include "items/data/EnumItemsTypeHelper.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

#include <algorithm>

namespace Shop::Views {

using Data::EnumShopPart;
using Data::EnumShopTab;
using Items::Data::EnumField;
using Tutorial::Data::EnumTutorialStep;
using Tutorial::Data::EnumTutorialStepType;
using ViewId = ::Views::Data::EnumView;

ShopViewLogic::ShopViewLogic() = default;
ShopViewLogic::~ShopViewLogic() = default;

// Counts offers whose placement is None, the shop's own; an offer for another placement does not
// open the offers tab or light a sale badge.
bool ShopViewLogic::AnyShopPlacementOffer() const {
    if (!_shop || !_shop->activeSpecialOffers)
        return false;
    return std::any_of(_shop->activeSpecialOffers->begin(), _shop->activeSpecialOffers->end(), [](const auto& offer) {
        return offer && offer->settings && offer->settings->placement == Data::EnumSpecialOfferPlacement::None;
    });
}

void ShopViewLogic::RequestPart(EnumShopPart part) {
    if (_shop)
        _shop->OpenShop(part);
}

// Only marks the shop as closed; HideView turns the window off in the next OnUpdate.
void ShopViewLogic::Close() {
    if (_shop)
        _shop->openedShopPart = EnumShopPart::None;
}

void ShopViewLogic::OnAwake() {
    if (!_shop)
        return;
    for (const auto& button : _shop->openShopBtns)
        if (button && button->btn) {
            // The Bakery board's shop has no offers tab: its button opens the list of the bakery's blocks.
            const EnumShopPart part =
                button->field == EnumField::Bakery ? EnumShopPart::Energy : EnumShopPart::SpecialOffer;
            button->btn->onClick.AddListener([this, part] { RequestPart(part); });
        }
    if (ShopViewRefs* view = _shop->shopView.Get()) {
        if (view->shopTabBtn)
            view->shopTabBtn->onClick.AddListener([this] { RequestPart(EnumShopPart::Energy); });
        if (view->specialOffersTabBtn)
            view->specialOffersTabBtn->onClick.AddListener([this] { RequestPart(EnumShopPart::SpecialOffer); });
        if (view->closeBtn)
            view->closeBtn->onClick.AddListener([this] { Close(); });
    }
    if (_views)
        _onSetActive = _views->OnSetActive.Subscribe([this](ViewId view, bool active) { ShowView(view, active); });
    if (ScrollShopRefs* scroll = _scrollShopRefs.Get())
        _onShownObject = scroll->OnShownObject.Subscribe([this](EnumField) { OpenShopPart(); });
}

void ShopViewLogic::OnStart() {
    if (_shop)
        _onTransactionFailed = _shop->OnTransactionFailed.Subscribe(
            [this](const Logic::ShopFeature::TransactionPtr& transaction) { ShowShopWithEmeraldsPacks(transaction); });
}

void ShopViewLogic::OnDestroyed() {
    // The handlers capture this, so they are cut before the logic goes away.
    _onSetActive.Disconnect();
    _onShownObject.Disconnect();
    _onTransactionFailed.Disconnect();
}

void ShopViewLogic::OnUpdate() {
    if (!_shop)
        return;
    Logic::ShopFeature& shop = *_shop;
    // Without the experience feature, or at level 0, the shop is locked. This is set before
    // AddViewToWaiting, which drops requests to a locked shop.
    shop.isUnlocked = _exp && _exp->playerLevel > 0;
    AddViewToWaiting();
    HideView();
    // Copied after HideView, which needs the previous frame's value to see the change to None.
    _openedShopPart = shop.openedShopPart;
    RefreshView();
    BlockShopScrollsIfTutorialActive();
    LockBuyButtonsWhilePurchasing();
    HideEmptySections();
    // The shown amounts are only ever lowered here: 120 shown with 100 owned becomes 100, while 80
    // shown with 100 owned stays 80 and may still catch up.
    shop.emeraldsVisible = std::min(shop.emeraldsVisible, shop.emeralds);
    shop.moneyVisible = std::min(shop.moneyVisible, shop.money);
    // When the last special offer ends while its tab is open, the player is moved to the energy
    // part instead of being left on an empty list.
    const bool noOffers = !shop.activeSpecialOffers || shop.activeSpecialOffers->empty();
    const auto& onOffersTab = shop.settings.specialOffersShopParts;
    if (noOffers && std::find(onOffersTab.begin(), onOffersTab.end(), shop.openedShopPart) != onOffersTab.end())
        RequestPart(EnumShopPart::Energy);
    // Kept last, so BlockShopScrollsIfTutorialActive sees a new step in exactly one frame.
    if (_tutorial)
        _tutorialStep = _tutorial->CurrentStep();
}

void ShopViewLogic::AddViewToWaiting() {
    Logic::ShopFeature& shop = *_shop;
    // A request made while the shop is locked is dropped, not saved for the unlocking.
    if (shop.shopPartToOpen == EnumShopPart::None || !shop.isUnlocked) {
        shop.shopPartToOpen = EnumShopPart::None;
        return;
    }
    const EnumTutorialStepType stepType = _tutorial ? _tutorial->CurrentStepType() : EnumTutorialStepType::None;
    const EnumTutorialStepType prevStepType = _tutorial ? _tutorial->PrevStepType() : EnumTutorialStepType::None;
    // The shop tutorial's steps lead through the shop tab, also on the step right after opening the shop.
    if ((!AnyShopPlacementOffer() && shop.shopPartToOpen == EnumShopPart::SpecialOffer) ||
        stepType == EnumTutorialStepType::OpenShop || prevStepType == EnumTutorialStepType::OpenShop ||
        stepType == EnumTutorialStepType::TapSubscription)
        shop.shopPartToOpen = EnumShopPart::Energy;
    // The request may stay pending for many frames, so the window is queued only when it is
    // neither open nor already waiting.
    if (_views && !_views->IsActiveOrWaiting(ViewId::Shop))
        _views->AddWaiting(ViewId::Shop);
    SwitchTabs(shop.shopPartToOpen);
    // Two paths serve a request: this one, once the window is active, and OpenShopPart, when a
    // board's blocks have just been shown. Both clear shopPartToOpen, so whichever comes first
    // serves it alone.
    if (_views && _views->IsActive(ViewId::Shop) && shop.shopPartToOpen != EnumShopPart::None) {
        shop.openedShopPart = shop.shopPartToOpen;
        shop.shopPartToOpen = EnumShopPart::None;
        ScrollToShopPart();
    }
}

void ShopViewLogic::HideView() {
    Logic::ShopFeature& shop = *_shop;
    // Goes on only in the frame where the part turns to None: Energy before and None now hides the
    // window, None before and None now does nothing. A window still waiting to open is therefore
    // left alone.
    if (shop.openedShopPart == _openedShopPart || shop.openedShopPart != EnumShopPart::None)
        return;
    shop.shopTab = EnumShopTab::None;
    if (ShopViewRefs* view = shop.shopView.Get())
        if (view->view)
            view->view->isActive = false;
}

void ShopViewLogic::RefreshView() {
    Logic::ShopFeature& shop = *_shop;
    const bool offers = AnyShopPlacementOffer();
    ShopViewRefs* view = shop.shopView.Get();
    // True when at least one offer card in the window is active. The offers tab needs both this
    // and a running offer, otherwise it is disabled and covered.
    bool cards = false;
    if (view)
        for (const auto& card : view->specialOffersViews)
            cards = cards || (card && card->ActiveSelf());
    for (const auto& button : shop.openShopBtns) {
        if (!button)
            continue;
        // The Bakery board's button follows the bakery's own shop: open once its tutorial unlocked it, with
        // the red point while a free elf waits.
        const bool bakery = button->field == EnumField::Bakery;
        const bool enabled = bakery ? shop.isUnlocked && shop.IsBoardShopOpen(EnumField::Bakery) : shop.isUnlocked;
        if (button->btn)
            button->btn->SetInteractable(enabled);
        if (button->redPointObj)
            button->redPointObj->SetActive(
                enabled && (bakery ? shop.BoardShopHasMarker(EnumField::Bakery) : !shop.dailyDealsWatched));
        if (button->saleObj) {
            // On the Xmas board a running offer is not enough for the badge; it must also pass
            // IsAnyOfferActiveInXmas.
            const bool sale = offers && enabled && (button->field != EnumField::Xmas || IsAnyOfferActiveInXmas());
            button->saleObj->SetActive(sale);
        }
    }
    if (view) {
        if (view->specialOffersTabBtn)
            view->specialOffersTabBtn->SetInteractable(cards && offers);
        if (view->coverObj)
            view->coverObj->SetActive(!(cards && offers));
    }
}

// While a purchase runs the timer is held at its full length, and afterwards it counts down in
// unscaled time, so a stopped game clock cannot keep the buttons locked. With a rest of 1 second
// and frames of 0.25, the buttons would come back on the fourth frame after the purchase.
void ShopViewLogic::LockBuyButtonsWhilePurchasing() {
    if (_purchases && _purchases->IsPurchaseInFlight())
        _buyButtonsRestLeft = BuyButtonsRestSeconds;
    else if (_buyButtonsRestLeft > 0)
        _buyButtonsRestLeft -= GetEngine().GetTime().unscaledDeltaTime;
    const bool locked = _buyButtonsRestLeft > 0;
    // The buttons are written only when the lock changes, which leaves them to their own logics in
    // the frames between.
    if (locked == _buyButtonsLocked)
        return;
    ShopViewRefs* view = _shop->shopView.Get();
    if (!view)
        return;
    // Stored after the view check, so a change that found no window is tried again in the next
    // frame.
    _buyButtonsLocked = locked;
    const auto set = [locked](const platform::Ref<platform::ui::Button>& button) {
        if (button)
            button->SetInteractable(!locked);
    };
    for (const auto& tile : view->emeraldsOffers)
        if (tile)
            set(tile->getBtn);
    // Coin tiles priced in emeralds are paid at once and stay.
    for (const auto& tile : view->moneyOffers)
        if (tile && tile->costInEmeralds < 1)
            set(tile->getBtn);
    // Cards without SpecialOffersRefs are passed over; a card may carry several buy buttons, and
    // all of them are locked.
    for (const auto& object : view->specialOffersViews)
        if (SpecialOffersRefs* card = object ? object->GetComponent<SpecialOffersRefs>() : nullptr)
            for (const auto& button : card->getBtns)
                set(button);
    if (SubscribeAtShopRefs* subscribe = view->subscribeAtShop.Get())
        set(subscribe->subscribeBtn);
}

void ShopViewLogic::HideEmptySections() {
    ShopViewRefs* view = _shop->shopView.Get();
    if (!view)
        return;
    // Only hides: each opening of the shop shows its board's blocks again (ScrollShopRefs), and a block
    // whose tiles came back meanwhile then stays.
    for (const ShopSectionRefs& section : view->sections) {
        platform::GameObject* block = section.block.Get();
        if (!block || !block->ActiveSelf())
            continue;
        // A section with no tiles, or with empty references only, counts as empty and is hidden.
        const bool holds =
            std::any_of(section.tiles.begin(), section.tiles.end(),
                        [](const platform::Ref<platform::GameObject>& tile) { return tile && tile->ActiveSelf(); });
        if (!holds)
            block->SetActive(false);
    }
    if (!view->shopScroll || !view->shopScroll->content)
        return;
    // The list's layout closes up over the hidden blocks; its content ends with the last shown one.
    platform::GameObject& content = *view->shopScroll->content;
    // Must follow the hiding above, since only active blocks are counted. Blocks 300 and 500 high
    // give the bottom room + 800 + two spacings.
    float height = ShopListBottomRoom;
    for (int i = 0; i < content.ChildCount(); ++i)
        if (const platform::GameObject* block = content.Child(i); block->ActiveSelf())
            height += block->GetTransform().size.y + ShopListSpacing;
    content.GetTransform().size.y = height;
}

void ShopViewLogic::BlockShopScrollsIfTutorialActive() {
    // Works only in the frame where the step changes, so the part is requested once per step and
    // the scrolls are not set again every frame.
    if (!_tutorial || _tutorial->CurrentStep() == _tutorialStep)
        return;
    const EnumTutorialStepType type = _tutorial->CurrentStepType();
    // A step that was just set: the shop steps of the bakery open the shop tab.
    if (type == EnumTutorialStepType::BuyBakeryMenu || type == EnumTutorialStepType::BuyBakeryStove)
        RequestPart(EnumShopPart::Energy);
    ShopViewRefs* view = _shop->shopView.Get();
    if (!view)
        return;
    // Both lists stand still during any tutorial step, so its target cannot be scrolled away, and
    // they move again when the step returns to None.
    const bool free = _tutorial->CurrentStep() == EnumTutorialStep::None;
    if (view->shopScroll)
        view->shopScroll->SetEnabled(free);
    if (view->specialOffersScroll)
        view->specialOffersScroll->SetEnabled(free);
}

void ShopViewLogic::SwitchTabs(EnumShopPart part) {
    Logic::ShopFeature& shop = *_shop;
    const auto& parts = shop.settings.specialOffersShopParts;
    // The settings decide which parts belong to the offers tab; any part not listed there falls to
    // the shop tab.
    const bool offersTab = std::find(parts.begin(), parts.end(), part) != parts.end();
    shop.shopTab = offersTab ? EnumShopTab::SpecialOffers : EnumShopTab::Shop;
    if (ShopViewRefs* view = shop.shopView.Get()) {
        if (view->specialOffersObj)
            view->specialOffersObj->SetActive(offersTab);
        if (view->shopObj)
            view->shopObj->SetActive(!offersTab);
    }
}

void ShopViewLogic::ShowView(ViewId id, bool isActive) {
    if (id != ViewId::Shop || !_shop)
        return;
    if (isActive) {
        // Without the items feature the main board is assumed. The Xmas and Bakery blocks are not
        // shown from here.
        const EnumField field = _items ? _items->field : EnumField::Main;
        if ((field == EnumField::Main || field == EnumField::Astronomy) && _scrollShopRefs)
            _scrollShopRefs->ShowShopObjects(field);
        return;
    }
    if (ShopViewRefs* view = _shop->shopView.Get()) {
        if (view->shopScroll)
            view->shopScroll->ResetScroll();
        if (view->specialOffersScroll)
            view->specialOffersScroll->ResetScroll();
    }
    // Clearing both parts also drops a request still pending, which would otherwise queue the
    // window again in the next OnUpdate.
    _shop->openedShopPart = EnumShopPart::None;
    _shop->shopPartToOpen = EnumShopPart::None;
}

void ShopViewLogic::OpenShopPart() {
    Logic::ShopFeature& shop = *_shop;
    // Blocks can be shown without a request, and then the list keeps its position.
    if (shop.shopPartToOpen == EnumShopPart::None)
        return;
    shop.openedShopPart = shop.shopPartToOpen;
    shop.shopPartToOpen = EnumShopPart::None;
    ScrollToShopPart();
}

void ShopViewLogic::ScrollToShopPart() {
    Logic::ShopFeature& shop = *_shop;
    SwitchTabs(shop.openedShopPart);
    Logic::ShopFeature::OfferPtr offer;
    // Taken out of the feature, so a new offer's card is scrolled to once. Opening any other part
    // leaves it there for the next visit to the offers.
    if (shop.openedShopPart == EnumShopPart::SpecialOffer)
        offer = std::exchange(shop.lastNewSpecialOffer, nullptr);
    // The lists lay their content out first.
    const int frames = _firstOpenedShop ? 8 : 4;
    // The logic may be destroyed before the frames have passed, so the call holds a reference and
    // checks it instead of using this.
    platform::Ref<ShopViewLogic> self(this);
    Common::DelayedCallUtil::SkipFrames(*this, frames, [self, offer] {
        if (ShopViewLogic* logic = self.Get()) {
            logic->ScrollToRectCenter(offer);
            // Cleared only when the scroll has run, so a second request made during the first wait
            // also gets the longer 8 frames.
            logic->_firstOpenedShop = false;
        }
    });
}

void ShopViewLogic::ScrollToRectCenter(const Logic::ShopFeature::OfferPtr& offer) {
    ShopViewRefs* view = _shop ? _shop->shopView.Get() : nullptr;
    if (!view)
        return;
    // A new offer's card is brought to the top of the special-offers list.
    platform::GameObject* card = nullptr;
    if (offer)
        for (const auto& object : view->specialOffersViews) {
            const SpecialOffersRefs* refs = object ? object->GetComponent<SpecialOffersRefs>() : nullptr;
            // Matched by identity: the card must hold the very offer object that was taken from
            // the feature.
            if (refs && refs->data == offer) {
                card = refs->rect ? refs->rect.Get() : object.Get();
                break;
            }
        }
    // With a card found, the offers list goes to it, the shop list returns to its start, and the
    // parts below are not looked at.
    if (card && view->specialOffersScroll) {
        if (view->shopScroll)
            view->shopScroll->ResetScroll();
        // Movement is stopped before and after the jump, because leftover speed from a drag would
        // carry the list away from the card.
        view->specialOffersScroll->StopMovement();
        view->specialOffersScroll->ScrollToRectCenter(*card, platform::ui::Axis::Vertical, 0,
                                                      Common::EnumScrollPosition::Top);
        view->specialOffersScroll->StopMovement();
        if (view->shopScroll)
            view->shopScroll->StopMovement();
        return;
    }
    if (view->specialOffersScroll)
        view->specialOffersScroll->ResetScroll();
    const ShopPartRefs* target = nullptr;
    for (const ShopPartRefs& part : view->shopParts)
        if (part.part == _shop->openedShopPart) {
            target = &part;
            break;
        }
    // A part without an entry of its own falls back to the first one in the list.
    if (!target && !view->shopParts.empty())
        target = &view->shopParts.front();
    if (view->shopScroll) {
        view->shopScroll->StopMovement();
        // If the entry has no block, the list is stopped where it is.
        if (target && target->partRect)
            view->shopScroll->ScrollToRectCenter(*target->partRect, platform::ui::Axis::Vertical, 0,
                                                 Common::EnumScrollPosition::Top);
        view->shopScroll->StopMovement();
    }
    if (view->specialOffersScroll)
        view->specialOffersScroll->StopMovement();
}

void ShopViewLogic::ShowShopWithEmeraldsPacks(const Logic::ShopFeature::TransactionPtr& transaction) {
    // Only a failed emerald transaction with a category leads to the emerald packs; failed coin
    // transactions are left to others.
    if (!transaction || transaction->success || transaction->currencyType != Data::EnumCurrencyType::Emeralds ||
        transaction->category == Data::EnumCurrencyChangeCategory::None)
        return;
    RequestPart(EnumShopPart::EmeraldsPacks);
}

// Reads the shop without a check, so callers must have made sure it is there, as OnUpdate does
// before RefreshView.
bool ShopViewLogic::IsAnyOfferActiveInXmas() const {
    if (!_shop->activeSpecialOffers)
        return false;
    const auto infinite = [](Items::Data::EnumItemType type) {
        return type == Items::Data::EnumItemType::None || Helpers::EnumItemsTypeHelper::IsInfinityEnergy(type);
    };
    for (const auto& offer : *_shop->activeSpecialOffers) {
        if (!offer || !offer->settings)
            continue;
        if (infinite(offer->settings->bonus.type))
            return true;
        // Packs of type None are skipped first because infinite answers true for None, and one
        // empty pack would then light the Xmas badge.
        for (const auto& pack : offer->settings->items)
            if (pack.type != Items::Data::EnumItemType::None && infinite(pack.type))
                return true;
    }
    return false;
}

} // namespace Shop::Views
