// The wallet of coins and emeralds as the board and every other feature use it: the balances with their
// shown copies, where the next fly effect starts, the running total of emeralds spent, and the transaction
// events. The shop's facade (Shop::Logic::ShopFeature, the one component of this type) adds the shop window,
// the offers and the settings, and answers what a double-tapped coin or emerald gives.
//
// The wallet's entry point is CreateTransaction. CreateTransaction hands the transaction to the wallet
// logic (MoneyAndEmeraldsLogic), which applies it at once through a logged, undoable command; the complete or
// failed event and the transaction's own callback have run by the time CreateTransaction returns.
//
// Transactions created before the wallet logic is ready (it has woken and the saved balances are loaded) are
// held here and handed over, in order, when it is (TakeWaitingTransactions), so none is lost at start-up.
// Their created callbacks run then.
#pragma once

#include "wallet/currency/CurrencyTransaction.h"
#include "wallet/currency/EnumCurrencyType.h"

#include "framework/Event.h"
#include "framework/GuardedEvent.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class GameObject;
}

namespace Shop::Logic {

class CurrencyWallet : public framework::SingleBehaviour {
public:
    using TransactionPtr = Data::CurrencyTransactionPtr;

    // --- the balances; only the currency command and SetCurrencyAmount change them ---
    int32_t money = 0;
    int32_t emeralds = 0;
    // What the counters show: they fall to the balance by themselves and rise as the fly pieces land.
    int32_t moneyVisible = 0;
    int32_t emeraldsVisible = 0;
    // Where the next coin or emerald fly effect starts; none = the effect's default zone.
    platform::Ref<platform::GameObject> moneySource;
    platform::Ref<platform::GameObject> emeraldsSource;
    // A screen rectangle where the next coin or emerald fly effect starts instead (a task card's reward
    // picture); it serves that one effect and is then cleared.
    std::optional<platform::Rect> moneySourceRect;
    std::optional<platform::Rect> emeraldsSourceRect;
    int32_t emeraldsSpent = 0;
    // The id of the last server grant of currency that the balances hold; saved with them.
    int32_t currencyGrantsApplied = 0;

    // The wallet logic's entry: it applies the transaction.
    framework::GuardedEvent<const TransactionPtr&> OnTransactionCreated{"OnTransactionCreated"};
    // A transaction with success true was applied (or completed by CompleteTransaction).
    framework::GuardedEvent<const TransactionPtr&> OnTransactionComplete{"OnTransactionComplete"};
    // A transaction with success false was executed; nothing changed.
    framework::GuardedEvent<const TransactionPtr&> OnTransactionFailed{"OnTransactionFailed"};
    // (currency, amount, withEffect)
    framework::Event<Data::EnumCurrencyType, int32_t, bool> OnSetCurrencyAmountCallback;

    // The entry point of every wallet change: the wallet logic applies it, then the transaction's created
    // callback runs.
    void CreateTransaction(const TransactionPtr& transaction);
    // Announces the transaction as complete without changing any balance or making a command.
    void CompleteTransaction(const TransactionPtr& transaction);
    // Announces the transaction as failed; changes nothing.
    void FailTransaction(const TransactionPtr& transaction);
    // Sets a balance outright (the shop's load); without effect the counter shows it at once.
    void SetCurrencyAmount(Data::EnumCurrencyType type, int32_t amount, bool withEffect);
    // Where the next fly effect of coins or emeralds starts; other currencies are ignored.
    void SetSource(Data::EnumCurrencyType type, platform::GameObject* source);
    // The same from a screen rectangle (none = the default zone), for the next effect only.
    void SetSource(Data::EnumCurrencyType type, const std::optional<platform::Rect>& source);
    // Called by the wallet logic once it has subscribed: hands over the transactions created before it woke.
    void TakeWaitingTransactions();

    // What a double-tapped coin (Coins) or emerald (Emeralds) gives, by its level - 1; empty for any other
    // currency.
    virtual const std::vector<int32_t>& AmountsForDoubleTapped(Data::EnumCurrencyType type) const = 0;

private:
    std::vector<TransactionPtr> _waitingTransactions;
    bool _walletReady = false;
};

} // namespace Shop::Logic
