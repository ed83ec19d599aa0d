// The records that go in and out of the cloud account: errors, results, the login, user data, the
// virtual-currency inventory, and the names of the user-data keys that only the server writes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The numbers are part of what the game may log or keep; they never change.
enum class CloudErrorCode {
    ConnectionError = 1,    // no connection to the service
    ServiceUnavailable = 2, // the service's own store cannot be used
    InvalidArguments = 3,
    NotLoggedIn = 4,
    AccountNotFound = 5,
    InvalidCredentials = 6,
    KeyNotWritable = 7, // a client write to a server-owned user-data key
    InvalidCurrency = 8,
    AmountOutOfRange = 9,
    InsufficientFunds = 10,
    BalanceLimitExceeded = 11,
    CloudScriptNotFound = 12,
    CloudScriptError = 13,
};

struct CloudError {
    CloudErrorCode code = CloudErrorCode::ConnectionError;
    std::string message;
};

// The answer of a call: the value, or the error that stopped it.
template <class T> struct CloudResult {
    std::optional<CloudError> error;
    T value{};
    bool Ok() const { return !error.has_value(); }
};

// The answer is the callback's to keep: it may move the value out (a user-data read carries the save text).
template <class T> using CloudCallback = std::function<void(CloudResult<T>&&)>;

struct CloudNothing {};

struct CloudLoginRequest {
    std::string customId; // names the install; not secret
    std::string secret;   // the install's own random secret; the service keeps only a salted hash
    bool createAccount = true;
};

struct CloudLoginResult {
    std::string playerId;
    bool newlyCreated = false; // a new player account was made for this login
};

struct CloudUserDataRecord {
    std::string value;
    int64_t lastUpdated = 0; // UTC ticks of the engine clock
};

using CloudUserData = std::map<std::string, CloudUserDataRecord>;

struct CloudInventory {
    std::map<std::string, int32_t> virtualCurrency; // currency code -> balance
};

struct CloudCurrencyChange {
    std::string currencyCode;
    int32_t balance = 0; // after the change
    int32_t change = 0;  // signed
};

// Gifts that the back office leaves for the player; the client reads them but never writes them.
inline constexpr std::string_view ServerCurrencyKey = "Currency";
inline constexpr std::string_view ServerBoxKey = "Box";
bool IsServerOwnedUserDataKey(std::string_view key);

// Currency codes are two characters, capital letters or digits ("GL").
bool IsValidCurrencyCode(std::string_view code);
// One add or subtract moves at most this much; balances stay within 0 ... MaxCurrencyBalance.
inline constexpr int32_t MaxCurrencyChange = 1'000'000;
inline constexpr int32_t MaxCurrencyBalance = 2'000'000'000;

} // namespace platform
