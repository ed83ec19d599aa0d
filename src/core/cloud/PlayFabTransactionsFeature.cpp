#include "core/cloud/PlayFabTransactionsFeature.h"

namespace PlayFab {

void PlayFabTransactionsFeature::RegisterCurrencyTransactionRequest(const std::string& currency, int32_t delta,
                                                                    PlayFabResultCallback callback) {
    if (!OnRegisterCurrencyTransactionRequest.HasSubscribers()) {
        if (callback)
            callback(EnumPlayFabRequestResult::Failed);
        return;
    }
    OnRegisterCurrencyTransactionRequest.Invoke(currency, delta, callback);
}

void PlayFabTransactionsFeature::GetCurrencyAmountRequest(const std::string& currency, PlayFabAmountCallback callback) {
    if (!OnGetCurrencyAmountRequest.HasSubscribers()) {
        if (callback)
            callback(EnumPlayFabRequestResult::Failed, 0);
        return;
    }
    OnGetCurrencyAmountRequest.Invoke(currency, callback);
}

} // namespace PlayFab
