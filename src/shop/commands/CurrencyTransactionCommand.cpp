/*
 * Moves a transaction's amount between the command log and the player's balances. Executing goes
 * from OnExecute through UpdateData, which also keeps the count of spent emeralds, to
 * AddCurrencyDelta, which picks the balance by currency; undoing takes the same path with the sign
 * turned. The balance changes first, then the transaction is marked, then the shop announces it.
 */
#include "shop/commands/CurrencyTransactionCommand.h"

#include "shop/logic/ShopFeature.h"

#include "wallet/energy/EnergyFeature.h"

#include "core/commands/EnumCommandResult.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Shop::Commands {

using Data::EnumCurrencyType;

CurrencyTransactionCommand::CurrencyTransactionCommand()
    : _transaction(std::make_shared<Data::CurrencyTransaction>()) {}

// A null transaction is replaced by a default one, so the other methods and Fields can dereference
// the pointer without a check.
CurrencyTransactionCommand::CurrencyTransactionCommand(Data::CurrencyTransactionPtr transaction)
    : _transaction(transaction ? std::move(transaction) : std::make_shared<Data::CurrencyTransaction>()) {}

int32_t CurrencyTransactionCommand::SaturatingAdd(int32_t value, int64_t delta) {
    // Summed in 64 bits so the clamp sees the true result: 2147483647 plus 5 gives 2147483652 and
    // is cut back to 2147483647. There is no floor at zero: 3 plus -10 gives -7.
    const int64_t sum = static_cast<int64_t>(value) + delta;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void CurrencyTransactionCommand::OnExecute() {
    if (!_transactionComplete) {
        Data::CurrencyTransaction& transaction = *_transaction;
        // A failed transaction changes no balance, but it is still marked and announced as failed.
        if (transaction.success)
            UpdateData(false);
        // Marked before the announcement, so nothing a listener does can make it apply twice.
        _transactionComplete = true;
        Logic::ShopFeature* shop = _shop.Get();
        if (!shop)
            platform::Log::Error("A currency transaction was applied while the shop is missing; nobody heard of it");
        else if (transaction.success)
            shop->CompleteTransaction(_transaction);
        else
            shop->FailTransaction(_transaction);
    }
    // Reached also when the transaction had already been applied, so a replayed command still
    // completes.
    if (!IsCompleted())
        CompleteCommand(::Commands::EnumCommandResult::Success);
}

void CurrencyTransactionCommand::OnUndo() {
    // Only a change that was really made is reversed; a failed transaction never touched the
    // wallet.
    if (_transaction->success && _transactionComplete)
        UpdateData(true);
}

void CurrencyTransactionCommand::UpdateData(bool undo) {
    const Data::CurrencyTransaction& transaction = *_transaction;
    // Held in 64 bits, so negating even the lowest 32-bit amount does not overflow.
    const int64_t delta = transaction.delta;
    if (transaction.currencyType == EnumCurrencyType::Emeralds) {
        if (Logic::ShopFeature* shop = _shop.Get()) {
            // Only a spend counts. With a delta of -30 the counter rises by 30 and the balance
            // falls by 30; undo does the opposite to both. A gain leaves the counter alone.
            const int64_t spent = delta < 0 ? -delta : 0;
            shop->emeraldsSpent = SaturatingAdd(shop->emeraldsSpent, undo ? -spent : spent);
        }
    }
    AddCurrencyDelta(undo ? -delta : delta);
}

void CurrencyTransactionCommand::AddCurrencyDelta(int64_t delta) {
    switch (_transaction->currencyType) {
    case EnumCurrencyType::Coins:
    case EnumCurrencyType::Emeralds: {
        Logic::ShopFeature* shop = _shop.Get();
        if (!shop) {
            platform::Log::Error("A coin or emerald transaction found no shop; the balance did not change");
            return;
        }
        int32_t& balance = _transaction->currencyType == EnumCurrencyType::Coins ? shop->money : shop->emeralds;
        // The shown count follows a fall by itself and a rise through the fly effect.
        balance = SaturatingAdd(balance, delta);
        return;
    }
    case EnumCurrencyType::Energy: {
        Energy::EnergyFeature* energy = _energy.Get();
        if (!energy) {
            platform::Log::Error("An energy transaction found no energy meter; the balance did not change");
            return;
        }
        energy->energy = SaturatingAdd(energy->energy, delta);
        // The shown energy is set at once, unlike the shown coins and emeralds.
        energy->energyVisible = energy->energy;
        return;
    }
    case EnumCurrencyType::Experience: {
        Experience::ExperienceWallet* experience = _exp.Get();
        if (!experience) {
            platform::Log::Error("An experience transaction found no experience feature; nothing changed");
            return;
        }
        // Straight into the balance and its shown copy: no experience event, no level-up from here.
        experience->experience = SaturatingAdd(experience->experience, delta);
        experience->experienceVisible = experience->experience;
        return;
    }
    default:
        // None and Stars have no balance here. Only a successful transaction gets this far, so a
        // failed one with such a currency does not throw.
        throw std::out_of_range("currencyType: " + std::to_string(static_cast<int>(_transaction->currencyType)));
    }
}

} // namespace Shop::Commands
