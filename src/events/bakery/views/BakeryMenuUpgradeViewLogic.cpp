/*
 * Sells the next menu in two stages: BuyUpgrade hands the shop a transaction, and only its
 * completion callback raises menuLevel. That level is also the zero-based index of the next menu
 * in the costs and the sprites, so buying and drawing read the same entry. The block is redrawn on
 * shop events, and otherwise when OnUpdate sees that the shop view's visibility, the level or the
 * language differs from the values it stored last.
 */
#include "events/bakery/views/BakeryMenuUpgradeViewLogic.h"

#include "core/localization/Loc.h"
#include "core/localization/LocalizationFeature.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/views/ShopViewRefs.h"
#include "views/ViewRefs.h"

#include "common/IntToRoman.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Bakery::Views {

using Shop::Data::EnumCurrencyChangeCategory;
using Shop::Data::EnumCurrencyType;

void BakeryMenuUpgradeViewLogic::OnAwake() {
    if (_bakeryShop && _bakeryShop->menuUpgradeViewRefs && _bakeryShop->menuUpgradeViewRefs->buyButton)
        _buyListener = _bakeryShop->menuUpgradeViewRefs->buyButton->onClick.AddListener([this] { BuyUpgrade(); });
    // Forced, because a transaction or a shop update need not change any of the values RefreshView
    // compares.
    if (_shop)
        _onTransactionComplete = _shop->OnTransactionComplete.Subscribe(
            [this](const Shop::Logic::ShopFeature::TransactionPtr&) { RefreshView(true); });
    if (_bakeryShop)
        _onUiUpdated = _bakeryShop->OnUiUpdated.Subscribe([this] { RefreshView(true); });
}

// Both event callbacks and the button's listener capture this, so all three are released here.
void BakeryMenuUpgradeViewLogic::OnDestroyed() {
    _onTransactionComplete.Disconnect();
    _onUiUpdated.Disconnect();
    if (_buyListener >= 0 && _bakeryShop && _bakeryShop->menuUpgradeViewRefs &&
        _bakeryShop->menuUpgradeViewRefs->buyButton)
        _bakeryShop->menuUpgradeViewRefs->buyButton->onClick.RemoveListener(_buyListener);
    _buyListener = -1;
}

void BakeryMenuUpgradeViewLogic::BuyUpgrade() {
    if (!_bakery || !_shop)
        return;
    const int32_t level = _bakery->menuLevel;
    const auto& costs = _bakery->settings.pricesData.menuUpgradesCosts;
    // At level 2 the third menu is bought for costs[2]. Once the level reaches the number of
    // menus, or the price list is shorter, there is nothing to sell.
    if (level < 0 || level >= static_cast<int32_t>(_bakery->settings.menus.size()) ||
        level >= static_cast<int32_t>(costs.size()))
        return;
    const int32_t price = costs[static_cast<size_t>(level)];
    // The amount is negative because coins are spent. With a price of 500 and 300 coins it is -500
    // and the last argument is false, which tells the shop that the coins do not cover it.
    auto transaction = std::make_shared<Shop::Data::CurrencyTransaction>(
        TransactionId, EnumCurrencyChangeCategory::BakeryMenuUpgradeAtShop, EnumCurrencyType::Coins, -price,
        _shop->money >= price);
    // The completion can run long after this call, so it tests this object and the bakery again
    // before using them.
    platform::Ref<BakeryMenuUpgradeViewLogic> self = this;
    // The level the purchase was for: a completion that comes after another raise changes nothing twice.
    transaction->TransactionComplete = [self, level](Shop::Data::CurrencyTransaction&) {
        if (self && self->_bakery && self->_bakery->menuLevel == level)
            self->Upgraded();
    };
    // Comes after the callback is set, so a completion that happens inside this call is not
    // missed.
    _shop->CreateTransaction(transaction);
}

// Called from the completion only, which has checked _bakery. The level and the order index change
// together before the save, so a saved game never pairs the new menu with the old menu's position.
void BakeryMenuUpgradeViewLogic::Upgraded() {
    _bakery->menuLevel += 1;
    _bakery->currentStaticTask = 0;
    if (_saveAndLoadData)
        _saveAndLoadData->SaveData(true);
    RefreshView(true);
}

void BakeryMenuUpgradeViewLogic::RefreshView(bool force) {
    MenuUpgradeViewRefs* view = _bakeryShop ? _bakeryShop->menuUpgradeViewRefs.Get() : nullptr;
    if (!view || !_bakery)
        return;
    const Shop::Views::ShopViewRefs* shopView = _shop ? _shop->shopView.Get() : nullptr;
    const bool shown = shopView && shopView->view && shopView->view->isActive;
    const int32_t language = static_cast<int32_t>(Localization::LocalizationFeature::Language());
    // The stored values are those of the last update; a forced call skips the comparison but does
    // not change them.
    if (!force && shown == _previousActiveState && _bakery->menuLevel == _previousMenuLevel && language == _language)
        return;
    const BakeryShopTranslationSettings& keys = _bakeryShop->settings.translation;
    if (view->addsNewDishesLabel)
        view->addsNewDishesLabel->text = Localization::Loc::Localize(keys.addsNewDishesKey);
    if (view->upgradeLabel)
        view->upgradeLabel->text = Localization::Loc::Localize(keys.upgradeKey);
    const int32_t level = _bakery->menuLevel;
    const auto& costs = _bakery->settings.pricesData.menuUpgradesCosts;
    // The same bounds as in BuyUpgrade, so the block is shown exactly when a buy would find a
    // price.
    const bool offered = level >= 0 && level < static_cast<int32_t>(_bakery->settings.menus.size()) &&
                         level < static_cast<int32_t>(costs.size());
    // Must come before the return below, or the block would stay visible after the last menu is
    // bought.
    if (view->upgradeMenuObject)
        view->upgradeMenuObject->SetActive(offered);
    if (!offered)
        return;
    const int32_t price = costs[static_cast<size_t>(level)];
    // The index counts from zero and the menus from one: level 2 shows III.
    if (view->upgradeToMenuLabel)
        view->upgradeToMenuLabel->text = Localization::Loc::Localize(
            keys.upgradeToMenuKey, Common::IntToRoman::Parse(static_cast<uint32_t>(level + 1)));
    const auto& sprites = _bakeryShop->settings.menusSprites;
    // The sprite list may be shorter than the menus; the icon then keeps its picture.
    if (view->icon && static_cast<size_t>(level) < sprites.size())
        view->icon->sprite = sprites[static_cast<size_t>(level)];
    // A price of 0 shows the word for free and no coin; a price of 1 shows the number with the
    // coin.
    if (view->price)
        view->price->text = price < 1 ? Localization::Loc::Localize("free") : std::to_string(price);
    if (view->coinImage)
        view->coinImage->SetActive(price > 0);
}

void BakeryMenuUpgradeViewLogic::OnUpdate() {
    RefreshView(false);
    const Shop::Views::ShopViewRefs* shopView = _shop ? _shop->shopView.Get() : nullptr;
    // Stored after RefreshView has compared, since storing first would hide every change from it.
    // Without a bakery the level is kept as -1, which no menu has, so the block is drawn once a
    // bakery appears.
    _previousActiveState = shopView && shopView->view && shopView->view->isActive;
    _previousMenuLevel = _bakery ? _bakery->menuLevel : -1;
    _language = static_cast<int32_t>(Localization::LocalizationFeature::Language());
}

} // namespace Bakery::Views
