// The cloud account as the game's client code sees it: an anonymous login with an install's own id and
// secret, the player's user data (key -> text), a virtual-currency inventory, and a small closed set of
// server functions. Every call returns at once and answers later, on the main thread, through its callback,
// with the value or an error {code, message}; no answer ever comes inside the call that asked, and calls are
// answered in the order they were made.
#pragma once

#include "platform/cloud/CloudText.h"
#include "platform/cloud/CloudTypes.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace platform {

class ICloudService {
public:
    virtual ~ICloudService() = default;

    // Logs this install in; with createAccount an unknown custom id gets an account. Answers the player id.
    virtual void LoginWithCustomId(const CloudLoginRequest& request, CloudCallback<CloudLoginResult> done) = 0;
    virtual bool IsClientLoggedIn() const = 0;

    // Every key of the player's user data with its value and the time of its last write.
    virtual void GetUserData(CloudCallback<CloudUserData> done) = 0;
    // The same for the given keys only: those of them the player has (none for an empty list).
    virtual void GetUserDataKeys(std::vector<std::string> keys, CloudCallback<CloudUserData> done) = 0;
    // Writes the given keys (others stay as they are). A request that names a server-owned key ("Currency",
    // "Box") is refused whole with KeyNotWritable. The texts are shared with the caller, not copied.
    virtual void UpdateUserData(std::map<std::string, CloudText> data, CloudCallback<CloudNothing> done) = 0;

    virtual void GetUserInventory(CloudCallback<CloudInventory> done) = 0;
    // amount: 1 ... MaxCurrencyChange; the balance never goes below 0 or above MaxCurrencyBalance.
    virtual void AddUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                        CloudCallback<CloudCurrencyChange> done) = 0;
    virtual void SubtractUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                             CloudCallback<CloudCurrencyChange> done) = 0;

    // Runs a server function by name; an unknown name is CloudScriptNotFound. Answers the function's result.
    virtual void ExecuteCloudScript(const std::string& functionName, const nlohmann::json& parameter,
                                    CloudCallback<nlohmann::json> done) = 0;
};

} // namespace platform
