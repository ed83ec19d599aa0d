// The shop's facade as the wallet sees it: the coin and emerald balances with their shown copies, where the
// next fly effect starts, the running total of emeralds spent, the counters' scene references, and the entry
// point of every wallet change. CreateTransaction hands the transaction to the wallet (MoneyAndEmeraldsLogic),
// which applies it at once through a logged, undoable command; the complete or failed event and the
// transaction's own callback have run by the time CreateTransaction returns.
//
// Transactions created before the wallet is ready (it has woken and the saved balances are loaded) are held
// here and handed over, in order, when it is (TakeWaitingTransactions), so none is lost at start-up. Their
// created callbacks run then.
#pragma once

#include "shop/data/CurrencyTransaction.h"
#include "shop/data/EnumCurrencyType.h"
#include "shop/data/EnumShopPart.h"
#include "framework/GuardedEvent.h"
#include "shop/settings/ShopSettings.h"

#include "framework/Event.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {
class GameObject;
}
namespace Shop::Views {
class EmeraldsViewRefs;
class MoneyViewRefs;
} // namespace Shop::Views

namespace Shop::Logic {

class ShopFeature : public framework::SingleBehaviour {
public:
    using TransactionPtr = Data::CurrencyTransactionPtr;

    ShopFeature();
    ~ShopFeature() override;

    Settings::ShopSettings settings;

    // --- the wallet; only the currency command and SetCurrencyAmount change the balances ---
    int32_t money = 0;
    int32_t emeralds = 0;
    // What the counters show: they fall to the balance by themselves and rise as the fly pieces land.
    int32_t moneyVisible = 0;
    int32_t emeraldsVisible = 0;
    // Where the next coin or emerald fly effect starts; none = the effect's default zone.
    platform::Ref<platform::GameObject> moneySource;
    platform::Ref<platform::GameObject> emeraldsSource;
    int32_t emeraldsSpent = 0;
    // The id of the last server grant of currency that the balances hold; saved with them.
    int32_t currencyGrantsApplied = 0;

    // --- the counters in the top bar ---
    platform::Ref<Views::MoneyViewRefs> moneyView;
    platform::Ref<Views::EmeraldsViewRefs> emeraldsView;

    // The part the shop window was last asked to open at.
    Data::EnumShopPart shopPartToOpen = Data::EnumShopPart::None;

    // --- events ---
    // The wallet's entry: it applies the transaction.
    framework::GuardedEvent<const TransactionPtr&> OnTransactionCreated{"OnTransactionCreated"};
    // A transaction with success true was applied (or completed by CompleteTransaction).
    framework::GuardedEvent<const TransactionPtr&> OnTransactionComplete{"OnTransactionComplete"};
    // A transaction with success false was executed; nothing changed.
    framework::GuardedEvent<const TransactionPtr&> OnTransactionFailed{"OnTransactionFailed"};
    // (currency, amount, withEffect)
    framework::Event<Data::EnumCurrencyType, int32_t, bool> OnSetCurrencyAmountCallback;
    framework::Event<Data::EnumShopPart> OnShopPartOpened;

    // --- operations ---
    // The entry point of every wallet change: the wallet applies it, then the transaction's created callback.
    void CreateTransaction(const TransactionPtr& transaction);
    // Announces the transaction as complete without changing any balance or making a command.
    void CompleteTransaction(const TransactionPtr& transaction);
    // Announces the transaction as failed; changes nothing.
    void FailTransaction(const TransactionPtr& transaction);
    // Sets a balance outright (the shop's load); without effect the counter shows it at once.
    void SetCurrencyAmount(Data::EnumCurrencyType type, int32_t amount, bool withEffect);
    // Asks the shop window to open at the part; true when asked.
    bool OpenShop(Data::EnumShopPart part);
    // The start-up queue's check: opens the special offer due at start and answers true; false when there is
    // none. Bound by the offers' logic; without one there is nothing to show.
    std::function<bool()> ShowOfferOnStartCallback;
    bool ShowOfferOnStart();

    // Called by the wallet once it has subscribed: hands over the transactions created before it woke.
    void TakeWaitingTransactions();

private:
    std::vector<TransactionPtr> _waitingTransactions;
    bool _walletReady = false;
};

} // namespace Shop::Logic
