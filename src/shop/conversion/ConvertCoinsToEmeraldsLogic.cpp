/*
 * Turns a failed coin spend into an offer and, when accepted, into a finished purchase. ShowView
 * filters the failed transactions, works out the price and stores it with the transaction; Convert
 * takes both, completes that same transaction object and charges the player after a delay.
 * HideView only closes the pop-up and leaves the stored transaction in place, which Convert relies
 * on because it hides first.
 */
#include "shop/conversion/ConvertCoinsToEmeraldsLogic.h"

#include "shop/views/ConvertCoinsToEmeraldsViewRefs.h"

#include "common/DelayedCallUtil.h"
#include "core/localization/Loc.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"

#include <cmath>
#include <memory>
#include <string>

namespace Shop::Logic {

using Data::EnumCurrencyType;

ConvertCoinsToEmeraldsLogic::ConvertCoinsToEmeraldsLogic() = default;
ConvertCoinsToEmeraldsLogic::~ConvertCoinsToEmeraldsLogic() = default;

void ConvertCoinsToEmeraldsLogic::OnAwake() {
    Views::ConvertCoinsToEmeraldsViewRefs* view = _shop ? _shop->convertCoinsToEmeraldsView.Get() : nullptr;
    if (!view)
        return;
    if (view->closeBtn)
        view->closeBtn->onClick.AddListener([this] { HideView(false); });
    // A tap beside the pop-up declines just as the close button does.
    if (view->tapCatcher)
        view->tapCatcher->OnClick.AddListener([this] { HideView(false); });
    if (view->convertBtn)
        view->convertBtn->onClick.AddListener([this] { Convert(); });
}

void ConvertCoinsToEmeraldsLogic::OnStart() {
    if (_shop)
        _onTransactionFailed = _shop->OnTransactionFailed.Subscribe(
            [this](const ShopFeature::TransactionPtr& transaction) { ShowView(transaction); });
}

void ConvertCoinsToEmeraldsLogic::OnDestroyed() {
    _onTransactionFailed.Disconnect();
}

void ConvertCoinsToEmeraldsLogic::OnUpdate() {
    // Polled on every update, also with the pop-up closed; HideView then finds it inactive and
    // does nothing.
    if (GetEngine().GetInput().GetKeyDown(platform::KeyCode::Escape))
        HideView(false);
}

void ConvertCoinsToEmeraldsLogic::ShowView(const ShopFeature::TransactionPtr& transaction) {
    Views::ConvertCoinsToEmeraldsViewRefs* view = _shop ? _shop->convertCoinsToEmeraldsView.Get() : nullptr;
    // Only failed coin spends pass. While the pop-up is open a further failure is ignored, so the
    // offer on screen keeps its transaction and price.
    if (!transaction || transaction->success || transaction->currencyType != EnumCurrencyType::Coins ||
        transaction->delta > 0 || (view && view->isActive))
        return;
    // The delta of a spend is negative: a price of 100 with 65 coins held gives 100 - 65 = 35
    // missing.
    const int32_t missing = -transaction->delta - _shop->money;
    // Nothing is missing: the spend failed for another reason, and accepting would take every coin.
    if (missing <= 0)
        return;
    _coinsTransaction = transaction;
    // Divided as floats so that ceil sees the fraction: 35 missing coins give 3.5, hence 4
    // emeralds, which stand for 40 coins. An integer division would give 3 and leave 5 coins
    // uncovered.
    _requiredGems = static_cast<int32_t>(std::ceil(static_cast<float>(missing) / static_cast<float>(CoinsPerEmerald)));
    _requiredCoins = _requiredGems * CoinsPerEmerald;
    if (_shop->emeralds < _requiredGems) {
        _shop->OpenShop(Data::EnumShopPart::MoneyPacks);
        return;
    }
    if (!view)
        return;
    // This flag, not the state of the widgets, is what ShowView and HideView test.
    view->isActive = true;
    if (view->view)
        view->view->Show();
    if (view->shade)
        view->shade->Show();
    // The text names the exact shortage, 35 in the example, not the 40 coins the emeralds stand
    // for.
    if (view->infoText)
        view->infoText->text = Localization::Loc::Localize("buy_missing_coins", std::to_string(missing));
    if (view->emeraldsText)
        view->emeraldsText->text = std::to_string(_requiredGems);
}

void ConvertCoinsToEmeraldsLogic::HideView(bool transferToShop) {
    if (!_shop)
        return;
    // Comes before the check for an open pop-up, so the shop opens even when there is nothing to
    // hide.
    if (transferToShop)
        _shop->OpenShop(Data::EnumShopPart::MoneyPacks);
    Views::ConvertCoinsToEmeraldsViewRefs* view = _shop->convertCoinsToEmeraldsView.Get();
    if (!view || !view->isActive)
        return;
    view->isActive = false;
    if (view->view)
        view->view->Hide();
    if (view->shade)
        view->shade->Hide();
}

void ConvertCoinsToEmeraldsLogic::Convert() {
    HideView(false);
    if (!_shop || !_coinsTransaction)
        return;
    // Taking the transaction out of the field means a second tap finds null and returns, so one
    // offer is accepted once.
    const ShopFeature::TransactionPtr transaction = std::exchange(_coinsTransaction, nullptr);
    // Set before completing, because listeners such as the box shelf ignore a transaction without
    // success.
    transaction->success = true;
    _shop->CompleteTransaction(transaction);
    // Copied, since another failed spend during the delay may overwrite the field.
    const int32_t gems = _requiredGems;
    platform::Ref<ConvertCoinsToEmeraldsLogic> self(this);
    Common::DelayedCallUtil::DelayedCall(*this, PayDelay, [self, gems] {
        // The logic may be gone when the delay ends, so it is looked up again here.
        ConvertCoinsToEmeraldsLogic* logic = self.Get();
        if (!logic || !logic->_shop)
            return;
        ShopFeature& shop = *logic->_shop;
        Views::ConvertCoinsToEmeraldsViewRefs* view = shop.convertCoinsToEmeraldsView.Get();
        shop.SetSource(EnumCurrencyType::Coins, view ? view->coinsSpawnZone.Get() : nullptr);
        // The balance is read at payment time and taken whole: with 65 coins held and 4 emeralds
        // due, the player pays 65 coins and 4 emeralds for the 100-coin purchase.
        shop.CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
            TransactionId, Data::EnumCurrencyChangeCategory::ConvertCoinsToEmeralds, EnumCurrencyType::Coins,
            -shop.money, true));
        shop.CreateTransaction(std::make_shared<Data::CurrencyTransaction>(
            TransactionId, Data::EnumCurrencyChangeCategory::ConvertCoinsToEmeralds, EnumCurrencyType::Emeralds, -gems,
            true));
    });
}

} // namespace Shop::Logic
