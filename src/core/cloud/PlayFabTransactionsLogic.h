// Answers PlayFabTransactionsFeature (as IPlayFabTransactions) over the cloud service's inventory and
// currency calls. Requests made before the account is Initialized fail at once; a request the cloud refuses
// fails one second later, with the cloud's error in the log.
#pragma once

#include "core/cloud/IPlayFabInitializable.h"
#include "core/cloud/IPlayFabTransactions.h"
#include "framework/Event.h"
#include "core/cloud/PlayFabTransactionsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/cloud/CloudTypes.h"
#include "platform/core/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace PlayFab {

class PlayFabFeature;

class PlayFabTransactionsLogic : public framework::SingleBehaviour,
                                 public IPlayFabInitializable,
                                 public IPlayFabTransactions {
public:
    static constexpr float ErrorDelaySeconds = 1.0f;

    void Initialize() override;

    // --- IPlayFabTransactions ---
    void RegisterCurrencyTransaction(const std::string& currency, int32_t delta,
                                     const PlayFabResultCallback& callback) override;
    void GetCurrencyAmount(const std::string& currency, const PlayFabAmountCallback& callback) override;

private:
    // Waits ErrorDelaySeconds, logs the error and runs the failure answer.
    void FailLater(const platform::CloudError& error, std::function<void()> answerFailed);
    platform::Routine FailAfterDelay(platform::CloudError error, std::function<void()> answerFailed);
    bool IsInitialized() const;

    framework::Inject<PlayFabFeature> _feature{this};
};

} // namespace PlayFab
