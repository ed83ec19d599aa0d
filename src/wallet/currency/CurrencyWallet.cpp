/*
 * Announces wallet changes rather than making them: each transaction goes first to the listeners
 * of the matching event and then to its own callback, and the balances are written by whoever
 * listens. Transactions created before the wallet is ready wait in a queue, which
 * TakeWaitingTransactions replays through the same CreateTransaction path. The fly effect's
 * starting points are stored here directly, without an event.
 */
#include "wallet/currency/CurrencyWallet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <exception>
#include <functional>
#include <string>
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

void CurrencyWallet::CreateTransaction(const TransactionPtr& transaction) {
    // A null transaction is dropped here, so the waiting queue never holds one.
    if (!transaction)
        return;
    if (!_walletReady) {
        // The wallet logic has not woken yet: it takes these over, in order, when it does.
        _waitingTransactions.push_back(transaction);
        return;
    }
    // The listeners finish before the transaction's own callback starts, so that callback can
    // already read the changed balances.
    OnTransactionCreated.Invoke(transaction);
    RunGuarded("created", [&] { transaction->CreateTransaction(); });
}

void CurrencyWallet::TakeWaitingTransactions() {
    // The flag must be set before the loop, otherwise CreateTransaction would put each transaction
    // back into the queue.
    _walletReady = true;
    // The loop walks a local list, so nothing a callback does to the member queue can disturb the
    // iteration.
    auto waiting = std::exchange(_waitingTransactions, {});
    for (const TransactionPtr& transaction : waiting)
        CreateTransaction(transaction);
}

void CurrencyWallet::CompleteTransaction(const TransactionPtr& transaction) {
    if (!transaction)
        return;
    OnTransactionComplete.Invoke(transaction);
    RunGuarded("complete", [&] { transaction->CompleteTransaction(); });
}

void CurrencyWallet::FailTransaction(const TransactionPtr& transaction) {
    if (!transaction)
        return;
    OnTransactionFailed.Invoke(transaction);
    RunGuarded("failed", [&] { transaction->FailTransaction(); });
}

void CurrencyWallet::SetCurrencyAmount(Data::EnumCurrencyType type, int32_t amount, bool withEffect) {
    // No balance is written here and nothing is queued: without a subscriber the call has no
    // effect.
    OnSetCurrencyAmountCallback.Invoke(type, amount, withEffect);
}

void CurrencyWallet::SetSource(Data::EnumCurrencyType type, platform::GameObject* source) {
    if (type == Data::EnumCurrencyType::Coins)
        moneySource = source;
    else if (type == Data::EnumCurrencyType::Emeralds)
        emeraldsSource = source;
}

void CurrencyWallet::SetSource(Data::EnumCurrencyType type, const std::optional<platform::Rect>& source) {
    if (type == Data::EnumCurrencyType::Coins) {
        // The object is dropped so that the rectangle alone decides the start; passing none clears
        // both.
        moneySource = {};
        moneySourceRect = source;
    } else if (type == Data::EnumCurrencyType::Emeralds) {
        emeraldsSource = {};
        emeraldsSourceRect = source;
    }
}

} // namespace Shop::Logic
