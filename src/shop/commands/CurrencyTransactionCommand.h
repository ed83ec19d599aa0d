// The logged, undoable command that applies one currency transaction: coins and emeralds on the shop facade,
// energy and experience straight on their features. It applies and announces its transaction at most once
// (`_transactionComplete` travels with it into the command log, so a replay after a restart changes nothing),
// and undoing it reverses the balance change. Balances saturate at the 32-bit limits instead of wrapping.
#pragma once

#include "wallet/currency/CurrencyTransaction.h"
#include "shop/logic/ShopFeature.h"

#include "wallet/energy/EnergyFeature.h"
#include "wallet/experience/ExperienceWallet.h"

#include "core/commands/Command.h"
#include "core/commands/CommandInject.h"

#include <cstdint>
#include <memory>

namespace Shop::Commands {

class CurrencyTransactionCommand : public ::Commands::Command {
public:
    // The id of this kind in the command log; never changes.
    static constexpr const char* KindId = "CurrencyTransaction";

    // The log reader's constructor.
    CurrencyTransactionCommand();
    explicit CurrencyTransactionCommand(Data::CurrencyTransactionPtr transaction);

    const Data::CurrencyTransactionPtr& Transaction() const { return _transaction; }
    bool TransactionApplied() const { return _transactionComplete; }

    template <class V> void Fields(V& v) {
        v("_transaction", *_transaction);
        v("_transactionComplete", _transactionComplete);
    }

    // Adds with saturation at the 32-bit limits.
    static int32_t SaturatingAdd(int32_t value, int64_t delta);

protected:
    void OnExecute() override;
    void OnUndo() override;

private:
    void UpdateData(bool undo);
    void AddCurrencyDelta(int64_t delta);

    Data::CurrencyTransactionPtr _transaction;
    bool _transactionComplete = false;
    ::Commands::CommandInject<Logic::ShopFeature> _shop{this};
    ::Commands::CommandInject<Energy::EnergyFeature> _energy{this};
    ::Commands::CommandInject<Experience::ExperienceWallet> _exp{this};
};

} // namespace Shop::Commands
