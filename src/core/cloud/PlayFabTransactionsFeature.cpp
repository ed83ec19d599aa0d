/*
 * Passes currency requests on to whichever IPlayFabTransactions the scene provides; when there is
 * none it answers Failed within the call itself, so a caller with a callback is not left waiting.
 */
#include "core/cloud/PlayFabTransactionsFeature.h"

namespace PlayFab {

void PlayFabTransactionsFeature::RegisterCurrencyTransactionRequest(const std::string& currency, int32_t delta,
                                                                    PlayFabResultCallback callback) {
    IPlayFabTransactions* currencies = Currencies("RegisterCurrencyTransactionRequest");
    if (!currencies) {
        if (callback)
            callback(EnumPlayFabRequestResult::Failed);
        // Stops before the pointer is used: it is null here, and the caller has already been
        // answered.
        return;
    }
    currencies->RegisterCurrencyTransaction(currency, delta, callback);
}

void PlayFabTransactionsFeature::GetCurrencyAmountRequest(const std::string& currency, PlayFabAmountCallback callback) {
    IPlayFabTransactions* currencies = Currencies("GetCurrencyAmountRequest");
    if (!currencies) {
        if (callback)
            callback(EnumPlayFabRequestResult::Failed, 0);
        return;
    }
    currencies->GetCurrencyAmount(currency, callback);
}

} // namespace PlayFab
