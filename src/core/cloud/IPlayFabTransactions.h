// The cloud account's virtual currencies as their facade hands the requests on (implemented by
// PlayFabTransactionsLogic, found by injection). The meaning of each call is the facade's; every request
// gets exactly one answer.
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"

#include <cstdint>
#include <string>

namespace PlayFab {

class IPlayFabTransactions {
public:
    virtual void RegisterCurrencyTransaction(const std::string& currency, int32_t delta,
                                             const PlayFabResultCallback& callback) = 0;
    virtual void GetCurrencyAmount(const std::string& currency, const PlayFabAmountCallback& callback) = 0;

protected:
    ~IPlayFabTransactions() = default;
};

} // namespace PlayFab
