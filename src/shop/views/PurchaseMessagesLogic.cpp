/*
 * Turns completed transactions into toasts: the subscription made in OnAwake passes each one to
 * MessageFor, which either words it or answers with nothing. MessageFor keeps no state and touches
 * no feature, so it can be called on its own.
 */
#include "shop/views/PurchaseMessagesLogic.h"

#include "core/localization/Loc.h"

#include "platform/core/Device.h"
#include "platform/core/Engine.h"

namespace Shop::Views {

using Data::EnumCurrencyChangeCategory;
using Data::EnumCurrencyType;

namespace {

// A category that is not listed here stays silent, so a new kind of purchase needs its own case.
bool IsPurchase(EnumCurrencyChangeCategory category) {
    switch (category) {
    case EnumCurrencyChangeCategory::EmeraldsOfferAtShop:
    case EnumCurrencyChangeCategory::CoinsOfferAtShop:
    case EnumCurrencyChangeCategory::SpecialOffer:
    case EnumCurrencyChangeCategory::DailyDeals:
    case EnumCurrencyChangeCategory::FlashSale:
    case EnumCurrencyChangeCategory::ConvertCoinsToEmeralds:
    case EnumCurrencyChangeCategory::XmasDailyDeals:
    case EnumCurrencyChangeCategory::XmasFlashSales:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<std::string> PurchaseMessagesLogic::MessageFor(const Data::CurrencyTransaction& transaction) {
    // Spending has a negative delta and is dropped here: -50 emeralds for a deal gives no message,
    // +100 from an emerald pack goes on with the amount "100".
    if (!transaction.success || transaction.delta <= 0 || !IsPurchase(transaction.category))
        return std::nullopt;
    const std::string amount = std::to_string(transaction.delta);
    switch (transaction.currencyType) {
    case EnumCurrencyType::Emeralds:
        return Localization::Loc::Localize("purchase_got_emeralds", amount);
    case EnumCurrencyType::Coins:
        return Localization::Loc::Localize("purchase_got_coins", amount);
    default:
        return std::nullopt;
    }
}

void PurchaseMessagesLogic::OnAwake() {
    if (!_shop)
        return;
    _onTransactionComplete =
        _shop->OnTransactionComplete.Subscribe([this](const Logic::ShopFeature::TransactionPtr& t) {
            if (!t)
                return;
            if (std::optional<std::string> message = MessageFor(*t))
                GetEngine().GetDevice().ShowToast(*message);
        });
}

void PurchaseMessagesLogic::OnDestroyed() {
    // The handler captures this, so it must not outlive the logic.
    _onTransactionComplete.Disconnect();
}

} // namespace Shop::Views
