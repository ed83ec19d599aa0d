/*
 * Turns signed currency requests into the cloud service's separate add and subtract calls, and
 * picks one balance out of the whole inventory. Both requests ask IsInitialized first, which also
 * proves that the feature and the cloud service are there to be dereferenced. Success is answered
 * straight from the cloud's callback, while an error goes through FailLater, which holds the
 * failed answer back with a routine.
 */
#include "core/cloud/PlayFabTransactionsLogic.h"

#include "core/cloud/PlayFabFeature.h"

#include "common/Yield.h"
#include "platform/cloud/ICloudService.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace PlayFab {

// There is nothing to load for currencies, so success is reported without asking the cloud.
void PlayFabTransactionsLogic::Initialize() {
    OnInitializationComplete.Invoke(true);
}

bool PlayFabTransactionsLogic::IsInitialized() const {
    return _feature && _feature->Status() == PlayFabStatus::Initialized && _feature->Services().cloud;
}

void PlayFabTransactionsLogic::RegisterCurrencyTransaction(const std::string& currency, int32_t delta,
                                                           const PlayFabResultCallback& callback) {
    // The callback is captured by copy because the cloud may answer after this call has returned,
    // when the caller's reference is no longer valid.
    const auto answer = [callback](EnumPlayFabRequestResult result) {
        if (callback)
            callback(result);
    };
    if (!IsInitialized()) {
        answer(EnumPlayFabRequestResult::Failed);
        return;
    }
    // Checked after the account's state, so a change of 0 is still Failed before initialisation;
    // once initialised it completes without a cloud call.
    if (delta == 0) {
        answer(EnumPlayFabRequestResult::Completed);
        return;
    }
    // Worked out in 64 bits: the smallest int32 has no positive counterpart. The cloud refuses what is too large.
    const int64_t magnitude = delta > 0 ? static_cast<int64_t>(delta) : -static_cast<int64_t>(delta);
    // The cloud takes a positive amount and the sign picks the call below: -250 becomes 250 to
    // subtract, and -2147483648 has the magnitude 2147483648, which is capped to 2147483647.
    const int32_t amount = static_cast<int32_t>(std::min<int64_t>(magnitude, std::numeric_limits<int32_t>::max()));
    platform::Ref<PlayFabTransactionsLogic> self(this);
    auto done = [self, answer](const platform::CloudResult<platform::CloudCurrencyChange>& result) {
        PlayFabTransactionsLogic* logic = self.Get();
        if (!logic)
            return;
        if (result.Ok())
            answer(EnumPlayFabRequestResult::Completed);
        else
            logic->FailLater(*result.error, [answer] { answer(EnumPlayFabRequestResult::Failed); });
    };
    platform::ICloudService& cloud = *_feature->Services().cloud;
    if (delta > 0)
        cloud.AddUserVirtualCurrency(currency, amount, done);
    else
        cloud.SubtractUserVirtualCurrency(currency, amount, done);
}

void PlayFabTransactionsLogic::GetCurrencyAmount(const std::string& currency, const PlayFabAmountCallback& callback) {
    const auto answer = [callback](EnumPlayFabRequestResult result, int32_t amount) {
        if (callback)
            callback(result, amount);
    };
    if (!IsInitialized()) {
        platform::Log::Warning("PlayFab was not initialized", this);
        answer(EnumPlayFabRequestResult::Failed, 0);
        return;
    }
    platform::Ref<PlayFabTransactionsLogic> self(this);
    _feature->Services().cloud->GetUserInventory(
        [self, answer, currency](const platform::CloudResult<platform::CloudInventory>& result) {
            PlayFabTransactionsLogic* logic = self.Get();
            if (!logic)
                return;
            if (!result.Ok()) {
                logic->FailLater(*result.error, [answer] { answer(EnumPlayFabRequestResult::Failed, 0); });
                return;
            }
            // A currency the player never held is not listed: its balance is 0.
            const auto& balances = result.value.virtualCurrency;
            const auto it = balances.find(currency);
            answer(EnumPlayFabRequestResult::Completed, it == balances.end() ? 0 : it->second);
        });
}

void PlayFabTransactionsLogic::FailLater(const platform::CloudError& error, std::function<void()> answerFailed) {
    if (!StartRoutine(FailAfterDelay(error, answerFailed))) {
        // Without a routine (inactive object) the answer is not held back, but it is never lost.
        platform::Log::Error(fmt::format("PlayFab: {0} (error {1})", error.message, static_cast<int>(error.code)),
                             this);
        // Still callable here, because the routine was given a copy and the original was not moved
        // from.
        answerFailed();
    }
}

// Both parameters are taken by value on purpose: the routine resumes after the caller has
// returned, and the cloud's result, which holds the error, may be gone by then. References would
// dangle after the wait.
platform::Routine PlayFabTransactionsLogic::FailAfterDelay(platform::CloudError error,
                                                           std::function<void()> answerFailed) {
    co_yield Utils::Yield::WaitForSeconds(ErrorDelaySeconds);
    answerFailed();
    platform::Log::Error(fmt::format("PlayFab: {0} (error {1})", error.message, static_cast<int>(error.code)), this);
}

} // namespace PlayFab
