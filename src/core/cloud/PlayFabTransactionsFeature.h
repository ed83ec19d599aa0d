// Balances of the cloud account's own virtual currencies (two-character codes such as "GL"), kept by the
// server: read one, or change one by a signed amount. The wallet's coins and emeralds are not among them.
// PlayFabTransactionsLogic answers both requests; every request gets exactly one answer.
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"
#include "framework/Event.h"

#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>

namespace PlayFab {

using PlayFabAmountCallback = std::function<void(EnumPlayFabRequestResult result, int32_t amount)>;

class PlayFabTransactionsFeature : public framework::SingleBehaviour {
public:
    // Adds (delta > 0) or takes away (delta < 0); Completed at once for 0, Failed unless Initialized.
    void RegisterCurrencyTransactionRequest(const std::string& currency, int32_t delta, PlayFabResultCallback callback);
    // The balance; (Failed, 0) unless Initialized or when the cloud could not be asked.
    void GetCurrencyAmountRequest(const std::string& currency, PlayFabAmountCallback callback);

    framework::Event<const std::string&, int32_t, const PlayFabResultCallback&> OnRegisterCurrencyTransactionRequest;
    framework::Event<const std::string&, const PlayFabAmountCallback&> OnGetCurrencyAmountRequest;
};

} // namespace PlayFab
