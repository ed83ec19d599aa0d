/*
 * Fills a transaction record and passes it to its creator's callbacks. The constructor derives the
 * currency code from the type, while the three raising methods only call back and leave the
 * balance and the success flag alone.
 */
#include "wallet/currency/CurrencyTransaction.h"

#include <stdexcept>
#include <utility>

namespace Shop::Data {

CurrencyTransaction::CurrencyTransaction(std::string id_, EnumCurrencyChangeCategory category_,
                                         EnumCurrencyType currencyType_, int32_t delta_, bool success_,
                                         bool withoutAnimation_)
    : id(std::move(id_)), category(category_), currencyType(currencyType_), delta(delta_), success(success_),
      withoutAnimation(withoutAnimation_) {
    // A currency without a code throws here, so no half-made transaction reaches the caller.
    SetCurrencyID(currencyType_);
}

void CurrencyTransaction::SetCurrencyID(EnumCurrencyType type) {
    switch (type) {
    case EnumCurrencyType::Coins:
        _currencyID = "CN";
        return;
    case EnumCurrencyType::Emeralds:
        _currencyID = "EM";
        return;
    case EnumCurrencyType::Energy:
        _currencyID = "EN";
        return;
    case EnumCurrencyType::Experience:
        _currencyID = "EX";
        return;
    // A new currency needs its own case above, or its transactions cannot be constructed.
    default:
        throw std::out_of_range("currencyType: " + std::to_string(static_cast<int>(type)));
    }
}

void CurrencyTransaction::CreateTransaction() {
    // Calling an empty std::function would throw std::bad_function_call, so callbacks may be left
    // unset.
    if (TransactionCreated)
        TransactionCreated(*this);
}

void CurrencyTransaction::CompleteTransaction() {
    if (TransactionComplete)
        TransactionComplete(*this);
}

void CurrencyTransaction::FailTransaction() {
    if (TransactionFailed)
        TransactionFailed(*this);
}

} // namespace Shop::Data
