/*
 * Registers three console commands that talk to the cloud service directly, without going through
 * PlayFabTransactionsFeature. A command first asks Refusal; a non-empty text is returned to the
 * console and nothing is sent. Otherwise the request goes out, a short confirmation is returned at
 * once and the outcome is logged from the cloud's callback. Those callbacks capture nothing, so an
 * answer that comes after this component is destroyed touches none of its memory.
 */
#include "core/cloud/PlayFabUnitTests.h"

#include "core/cloud/PlayFabActivationLogic.h"
#include "core/cloud/PlayFabFeature.h"

#include "framework/BehavioursHandler.h"
#include "framework/GameFrameworkHandler.h"
#include "framework/dev/DevFeature.h"
#include "platform/cloud/ICloudService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace PlayFab {

namespace {

// The names OnDestroy unregisters. They must match the ones Awake registers: a command missing
// here would stay on the console after the component is gone.
const char* const Commands[] = {"GetCurrencyAmount", "Buy", "Reduce"};

void LogError(const platform::CloudError& error) {
    platform::Log::Error(fmt::format("PlayFab: {0} (error {1})", error.message, static_cast<int>(error.code)));
}

bool IsDeveloperMode() {
    framework::BehavioursHandler* registry = framework::GameFrameworkHandler::GetBehavioursHandler();
    // Asked of the registry directly, which stays quiet when the developer feature is not there (release).
    if (!registry || !registry->HasValue(std::type_index(typeid(framework::DevFeature))))
        return false;
    // Reached only when the registry holds the feature; being present is not enough, IsOn makes
    // the final decision.
    return framework::DevFeature::IsOn(registry->GetBehaviour<framework::DevFeature>());
}

} // namespace

void PlayFabUnitTests::Awake() {
    platform::DebugConsole& console = GetEngine().Console();
    // The handlers capture this, so they may stay registered only as long as the component lives;
    // OnDestroy removes them.
    console.Register("GetCurrencyAmount", "Logs the cloud balance of GL (developer mode)",
                     [this](const std::string&) { return GetCurrencyAmount(); });
    console.Register("Buy", "Adds 100 GL to the cloud balance (developer mode)",
                     [this](const std::string&) { return Buy(); });
    console.Register("Reduce", "Takes 100 GL from the cloud balance (developer mode)",
                     [this](const std::string&) { return Reduce(); });
}

void PlayFabUnitTests::OnDestroy() {
    for (const char* name : Commands)
        GetEngine().Console().Unregister(name);
}

std::string PlayFabUnitTests::Refusal() const {
    if (!IsDeveloperMode())
        return "Only in developer mode";
    // Having passed this check, the commands dereference the feature and its cloud service without
    // testing them again. The account's status plays no part here.
    PlayFabFeature* feature = PlayFabActivationLogic::Feature();
    if (!feature || !feature->Services().cloud)
        return "The cloud account is not there";
    return {};
}

std::string PlayFabUnitTests::GetCurrencyAmount() {
    if (std::string refusal = Refusal(); !refusal.empty())
        return refusal;
    PlayFabActivationLogic::Feature()->Services().cloud->GetUserInventory(
        [](const platform::CloudResult<platform::CloudInventory>& answer) {
            if (!answer.Ok()) {
                LogError(*answer.error);
                return;
            }
            const auto& balances = answer.value.virtualCurrency;
            // The inventory may have no entry for the currency, which is logged as a balance of 0.
            const auto it = balances.find(TestCurrency);
            platform::Log::Info(fmt::format("{0} balance: {1}", TestCurrency, it == balances.end() ? 0 : it->second));
        });
    return fmt::format("Asked for the balance of {0}", TestCurrency);
}

std::string PlayFabUnitTests::Buy() {
    if (std::string refusal = Refusal(); !refusal.empty())
        return refusal;
    PlayFabActivationLogic::Feature()->Services().cloud->AddUserVirtualCurrency(
        TestCurrency, TestAmount, [](const platform::CloudResult<platform::CloudCurrencyChange>& answer) {
            if (!answer.Ok()) {
                LogError(*answer.error);
                return;
            }
            platform::Log::Info(
                fmt::format("Added {0} {1}: balance {2}", TestAmount, TestCurrency, answer.value.balance));
        });
    return fmt::format("Asked to add {0} {1}", TestAmount, TestCurrency);
}

std::string PlayFabUnitTests::Reduce() {
    if (std::string refusal = Refusal(); !refusal.empty())
        return refusal;
    // The amount is passed as positive 100 here too; the direction lies in the choice of call, not
    // in a sign.
    PlayFabActivationLogic::Feature()->Services().cloud->SubtractUserVirtualCurrency(
        TestCurrency, TestAmount, [](const platform::CloudResult<platform::CloudCurrencyChange>& answer) {
            if (!answer.Ok()) {
                LogError(*answer.error);
                return;
            }
            platform::Log::Info(
                fmt::format("Took {0} {1}: balance {2}", TestAmount, TestCurrency, answer.value.balance));
        });
    return fmt::format("Asked to take {0} {1}", TestAmount, TestCurrency);
}

} // namespace PlayFab
