// One change of coins, emeralds, energy or experience: its cause, the currency with its two-letter code, a
// signed amount, whether it may be applied (the creator's own affordability test) and whether its gain flies
// to the counter. The creator's three callbacks hear about this one transaction; they are not persisted, the
// rest travels into the command log with the currency command. Created and passed as a shared object, so a
// listener can tell one transaction from another.
#pragma once

#include "wallet/currency/EnumCurrencyChangeCategory.h"
#include "wallet/currency/EnumCurrencyType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Shop::Data {

class CurrencyTransaction {
public:
    using Callback = std::function<void(CurrencyTransaction&)>;

    // The log reader's constructor: an empty record to be filled from the log.
    CurrencyTransaction() = default;
    // Throws std::out_of_range (naming "currencyType") for a currency without a balance (None, Stars).
    CurrencyTransaction(std::string id, EnumCurrencyChangeCategory category, EnumCurrencyType currencyType,
                        int32_t delta, bool success, bool withoutAnimation = false);

    std::string id;
    EnumCurrencyChangeCategory category = EnumCurrencyChangeCategory::None;
    EnumCurrencyType currencyType = EnumCurrencyType::None;
    // Negative is a spend, positive a gain.
    int32_t delta = 0;
    // False: not applied, announced as failed.
    bool success = false;
    bool withoutAnimation = false;

    Callback TransactionComplete;
    Callback TransactionFailed;
    Callback TransactionCreated;

    // Stores the two-letter code of the currency; throws std::out_of_range for None, Stars or any other value.
    void SetCurrencyID(EnumCurrencyType type);
    // The stored code ("CN", "EM", "EN", "EX"); only the log and the tests read it.
    const std::string& CurrencyIDForLog() const { return _currencyID; }

    // Each raises the record's own callback, when set, with the record.
    void CreateTransaction();
    void CompleteTransaction();
    void FailTransaction();

    template <class V> void Fields(V& v) {
        v("id", id);
        v("category", category);
        v("currencyType", currencyType);
        v("delta", delta);
        v("success", success);
        v("_currencyID", _currencyID);
        v("withoutAnimation", withoutAnimation);
    }

private:
    std::string _currencyID;
};

using CurrencyTransactionPtr = std::shared_ptr<CurrencyTransaction>;

} // namespace Shop::Data
