// Balances of the cloud account's own virtual currencies (two-character codes such as "GL"), kept by the
// server: read one, or change one by a signed amount. The wallet's coins and emeralds are not among them.
// PlayFabTransactionsLogic answers both requests as IPlayFabTransactions (found by injection); every request
// gets exactly one answer. With none on the scene a request logs the error
// "PlayFabTransactionsFeature.{operation}: nothing on the scene implements IPlayFabTransactions" once per
// operation and is answered Failed (a balance: Failed, 0).
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"
#include "core/cloud/IPlayFabTransactions.h"

#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <string>

namespace PlayFab {

class PlayFabTransactionsFeature : public framework::SingleBehaviour {
public:
    // Adds (delta > 0) or takes away (delta < 0); Completed at once for 0, Failed unless Initialized.
    void RegisterCurrencyTransactionRequest(const std::string& currency, int32_t delta, PlayFabResultCallback callback);
    // The balance; (Failed, 0) unless Initialized or when the cloud could not be asked.
    void GetCurrencyAmountRequest(const std::string& currency, PlayFabAmountCallback callback);

private:
    IPlayFabTransactions* Currencies(const char* operation) const {
        return _missing.Find(_currencies, operation, "IPlayFabTransactions", this);
    }

    framework::Inject<IPlayFabTransactions> _currencies{this};
    framework::MissingImplementation _missing{"PlayFabTransactionsFeature"};
};

} // namespace PlayFab
