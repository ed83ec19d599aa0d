#include "shop/logic/ShopFeature.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shop/views/EmeraldsViewRefs.h"
#include "shop/views/MoneyViewRefs.h"

#include <exception>
#include <utility>

namespace Shop::Logic {

namespace {

// The creator's own callback is guarded like the listeners: its failure must not undo what was announced.
void RunGuarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        platform::Log::Error(std::string("A transaction's ") + what + " callback failed: " + exception.what());
    } catch (...) {
        platform::Log::Error(std::string("A transaction's ") + what + " callback failed");
    }
}

} // namespace

ShopFeature::ShopFeature() = default;
ShopFeature::~ShopFeature() = default;

void ShopFeature::CreateTransaction(const TransactionPtr& transaction) {
    if (!transaction)
        return;
    if (!_walletReady) {
        // The wallet has not woken yet: it takes these over, in order, when it does.
        _waitingTransactions.push_back(transaction);
        return;
    }
    OnTransactionCreated.Invoke(transaction);
    RunGuarded("created", [&] { transaction->CreateTransaction(); });
}

void ShopFeature::TakeWaitingTransactions() {
    _walletReady = true;
    auto waiting = std::exchange(_waitingTransactions, {});
    for (const TransactionPtr& transaction : waiting)
        CreateTransaction(transaction);
}

void ShopFeature::CompleteTransaction(const TransactionPtr& transaction) {
    if (!transaction)
        return;
    OnTransactionComplete.Invoke(transaction);
    RunGuarded("complete", [&] { transaction->CompleteTransaction(); });
}

void ShopFeature::FailTransaction(const TransactionPtr& transaction) {
    if (!transaction)
        return;
    OnTransactionFailed.Invoke(transaction);
    RunGuarded("failed", [&] { transaction->FailTransaction(); });
}

void ShopFeature::SetCurrencyAmount(Data::EnumCurrencyType type, int32_t amount, bool withEffect) {
    OnSetCurrencyAmountCallback.Invoke(type, amount, withEffect);
}

bool ShopFeature::OpenShop(Data::EnumShopPart part) {
    OnShopPartOpened.Invoke(part);
    shopPartToOpen = part;
    return true;
}

bool ShopFeature::ShowOfferOnStart() {
    return ShowOfferOnStartCallback && ShowOfferOnStartCallback();
}

} // namespace Shop::Logic
