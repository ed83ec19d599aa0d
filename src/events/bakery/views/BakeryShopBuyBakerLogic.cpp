/*
 * Runs the elf offer in the bakery shop, from its price text to the delivery of a bought elf. Each
 * update refreshes the texts, then checks whether the offer opens, then publishes whether a free
 * elf waits. A purchase goes out as an emerald transaction, and its completion delivers the elf
 * and moves the counters from which Price is computed. The changed price is picked up by the next
 * update, so neither a purchase nor a day change redraws anything itself.
 */
#include "events/bakery/views/BakeryShopBuyBakerLogic.h"

#include "events/bakery/BakeryChest.h"
#include "events/bakery/BakeryEconomy.h"

#include "core/localization/Loc.h"
#include "core/localization/LocalizationFeature.h"
#include "wallet/currency/CurrencyTransaction.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Bakery::Views {

using Items::Data::EnumItemType;

namespace {

BakeryShopBuyBakerViewRefs* ViewOf(const BakeryShopFeature* shop) {
    return shop && shop->viewRefs ? shop->viewRefs->bakerBuyView.Get() : nullptr;
}

} // namespace

// The purchase objects start hidden; CheckIfShopActivated decides later whether they appear.
void BakeryShopBuyBakerLogic::OnAwake() {
    if (BakeryShopBuyBakerViewRefs* view = ViewOf(_bakeryShop.Get())) {
        for (const auto& object : view->gameObjectsForDisplayPurchase)
            if (object)
                object->SetActive(false);
        if (view->buyButton)
            _buyListener = view->buyButton->onClick.AddListener([this] { OnBuyBakeryElf(); });
    }
    if (_time)
        _onDayChanged = _time->OnDayChanged.Subscribe([this] { DayChanged(); });
}

void BakeryShopBuyBakerLogic::OnDestroyed() {
    _onDayChanged.Disconnect();
    if (BakeryShopBuyBakerViewRefs* view = ViewOf(_bakeryShop.Get()); view && view->buyButton && _buyListener >= 0)
        view->buyButton->onClick.RemoveListener(_buyListener);
    _buyListener = -1;
}

int32_t BakeryShopBuyBakerLogic::Price() const {
    if (!_bakery)
        return 0;
    return Economy::ElfPrice(_bakery->settings.bakeryElfPrices, _bakery->bakeryElfPurchaseCount,
                             _bakery->isBakeryElfFirstPurchaseComplete);
}

bool BakeryShopBuyBakerLogic::CheckIsElfBakerIsFreeNow() const {
    return _bakery && _bakery->menuLevel >= MenusForElves && !_bakery->isBakeryElfFirstPurchaseComplete &&
           _isShopActivated;
}

// The texts come before the activation check, so they change to the open offer's wording one
// update after it activates. The free-elf flag comes after it and is right in the same update.
void BakeryShopBuyBakerLogic::OnUpdate() {
    UpdateLocalization();
    CheckIfShopActivated();
    if (_bakeryShop)
        _bakeryShop->isFreeElfWaiting = CheckIsElfBakerIsFreeNow();
}

void BakeryShopBuyBakerLogic::UpdateLocalization() {
    BakeryShopBuyBakerViewRefs* view = ViewOf(_bakeryShop.Get());
    const int32_t language = static_cast<int32_t>(Localization::LocalizationFeature::Language());
    const int32_t price = Price();
    // Returns before storing anything while the view is missing, so the first update that has a
    // view still draws. The -1 starting values force that first draw.
    if (!view || (language == _language && _isShopActivated == _isShopActivatedPrev && price == _pricePrev))
        return;
    _language = language;
    _isShopActivatedPrev = _isShopActivated;
    _pricePrev = price;
    if (view->descriptionLabel)
        view->descriptionLabel->text =
            Localization::Loc::Localize(_isShopActivated ? "bakery_elf_shop_tip" : "bakery_elf_shop_open_tip");
    if (view->currencyDisplay)
        view->currencyDisplay->SetActive(price > 0);
    // A price of 0 reads as the localized "free" with the currency display hidden; a price of 50
    // reads "50" with it shown.
    if (view->buyPrice)
        view->buyPrice->text = price < 1 ? Localization::Loc::Localize("free") : std::to_string(price);
}

void BakeryShopBuyBakerLogic::CheckIfShopActivated() {
    if (_isShopActivated || !_bakery || _bakery->menuLevel < MenusForElves)
        return;
    const bool shown = _bakery->EventTimeLeftInSeconds() > 0;
    if (BakeryShopBuyBakerViewRefs* view = ViewOf(_bakeryShop.Get()))
        for (const auto& object : view->gameObjectsForDisplayPurchase)
            if (object)
                object->SetActive(shown);
    // Set even when the event has no time left, so the objects are decided once; OnBuyBakeryElf
    // checks the time again for itself.
    _isShopActivated = true;
}

void BakeryShopBuyBakerLogic::OnBuyBakeryElf() {
    if (!_bakery || !_shop || !_isShopActivated || _bakery->EventTimeLeftInSeconds() <= 0)
        return;
    // A free elf takes the same path: the price is 0, so the delta is 0 and a balance of 0 is
    // enough.
    const int32_t price = Price();
    auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
        TransactionId, Shop::Data::EnumCurrencyChangeCategory::BakeryElf, Shop::Data::EnumCurrencyType::Emeralds,
        -price, _shop->emeralds >= price);
    platform::Ref<BakeryShopBuyBakerLogic> self = this;
    transaction->TransactionComplete = [self](Shop::Data::CurrencyTransaction& done) {
        if (self)
            self->Bought(done.delta);
    };
    _shop->CreateTransaction(transaction);
}

// The delta tells the two kinds of purchase apart. Delta 0 marks the free elf as taken and leaves
// the count alone; with delta -50 the count goes from 0 to 1, which Price passes on for the next
// elf.
void BakeryShopBuyBakerLogic::Bought(int32_t delta) {
    BakeryShopBuyBakerViewRefs* view = ViewOf(_bakeryShop.Get());
    SendToBakeryChest(_items.Get(), {{EnumItemType::BakeryElf, 1}}, view ? view->bakerSpawnPoint.Get() : nullptr);
    if (delta != 0)
        _bakery->bakeryElfPurchaseCount += 1;
    else
        _bakery->isBakeryElfFirstPurchaseComplete = true;
    // Saved after the counters change, so that the save holds them.
    if (_saveAndLoadData)
        _saveAndLoadData->SaveData(true);
}

void BakeryShopBuyBakerLogic::DayChanged() {
    if (!_bakery)
        return;
    _bakery->bakeryElfPurchaseCount = 0;
    _bakery->isBakeryElfFirstPurchaseComplete = false;
}

} // namespace Bakery::Views
