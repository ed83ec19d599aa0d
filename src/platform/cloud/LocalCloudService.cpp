#include "platform/cloud/LocalCloudService.h"

#include "platform/cloud/CloudCredentials.h"
#include "platform/cloud/CloudFunctions.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/Sha256.h"
#include "platform/core/Engine.h"

#include <cctype>

namespace platform {

namespace {

template <class T> CloudResult<T> Fail(CloudErrorCode code, std::string message) {
    CloudResult<T> out;
    out.error = CloudError{code, std::move(message)};
    return out;
}

template <class T> CloudResult<T> Succeed(T value) {
    CloudResult<T> out;
    out.value = std::move(value);
    return out;
}

const char* StoreFailed = "The cloud store could not be read or written";

} // namespace

LocalCloudService::LocalCloudService(Engine& engine, LocalCloudOptions options)
    : _engine(engine), _options(std::move(options)), _store(std::make_unique<CloudStore>(_options.cloudDir)),
      _replies(engine.MainThread(), engine.Clock()) {}

LocalCloudService::~LocalCloudService() = default;

bool LocalCloudService::IsOffline() const {
    return _offline || _engine.GetDevice().reachability == NetworkReachability::NotReachable;
}

void LocalCloudService::FailNextCalls(int count, CloudError error) {
    _failuresLeft = count < 0 ? 0 : count;
    _failure = std::move(error);
}

int64_t LocalCloudService::Now() const {
    return _engine.Clock().UtcNowTicks();
}

std::optional<CloudError> LocalCloudService::Refusal() {
    if (IsOffline())
        return CloudError{CloudErrorCode::ConnectionError, "Cannot connect to the cloud service: no network"};
    if (_failuresLeft > 0) {
        --_failuresLeft;
        return _failure;
    }
    if (!_store->IsOpen())
        return CloudError{CloudErrorCode::ServiceUnavailable, "The cloud service is unavailable"};
    return std::nullopt;
}

std::optional<CloudError> LocalCloudService::NeedsLogin() const {
    if (_playerId.empty())
        return CloudError{CloudErrorCode::NotLoggedIn, "Must be logged in to call this method"};
    return std::nullopt;
}

template <class T, class Work> void LocalCloudService::Answer(CloudCallback<T> done, Work&& work) {
    CloudResult<T> result;
    if (auto refusal = Refusal())
        result.error = std::move(refusal);
    else
        result = work();
    _replies.Post([done = std::move(done), result = std::move(result)] {
        if (done)
            done(result);
    });
}

// --- login -------------------------------------------------------------------------------------

void LocalCloudService::LoginWithCustomId(const CloudLoginRequest& request, CloudCallback<CloudLoginResult> done) {
    Answer(std::move(done), [&] { return Login(request); });
}

CloudResult<CloudLoginResult> LocalCloudService::Login(const CloudLoginRequest& request) {
    using R = CloudLoginResult;
    if (request.customId.empty() || request.secret.empty())
        return Fail<R>(CloudErrorCode::InvalidArguments, "A login needs a custom id and a secret");

    if (auto device = _store->FindDevice(request.customId)) {
        if (!SecretMatches(request.secret, device->secret))
            return Fail<R>(CloudErrorCode::InvalidCredentials, "The secret does not match this custom id");
        _playerId = device->playerId;
        return Succeed(R{_playerId, false});
    }
    if (!request.createAccount)
        return Fail<R>(CloudErrorCode::AccountNotFound, "No account is linked to this custom id");

    R result;
    std::optional<CloudError> refused;
    const bool ok = _store->Transaction([&] {
        // Another install may have linked this id between the lookup above and the write lock.
        if (auto device = _store->FindDevice(request.customId)) {
            if (!SecretMatches(request.secret, device->secret)) {
                refused = CloudError{CloudErrorCode::InvalidCredentials, "The secret does not match this custom id"};
                return false;
            }
            result.playerId = device->playerId;
            return true;
        }
        std::optional<std::string> player;
        if (_options.onePlayerFolder)
            player = _store->OldestPlayer();
        if (!player) {
            player = NewPlayerId(request.customId);
            if (!player || !_store->AddPlayer(*player, Now()))
                return false;
            result.newlyCreated = true;
        }
        result.playerId = *player;
        return _store->AddDevice(request.customId, *player, HashSecret(request.secret), Now());
    });
    if (refused)
        return Fail<R>(refused->code, refused->message);
    if (!ok)
        return Fail<R>(CloudErrorCode::ServiceUnavailable, StoreFailed);
    _playerId = result.playerId;
    return Succeed(result);
}

std::optional<std::string> LocalCloudService::NewPlayerId(const std::string& customId) {
    // Derived from the custom id rather than drawn at random, so a headless run shows the same player id
    // every time; the id is a name, not a credential.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const Sha256Digest digest = Sha256::Of("player|" + customId + "|" + std::to_string(attempt));
        std::string id = Sha256::ToHex(digest.data(), 8);
        for (char& c : id)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!_store->HasPlayer(id))
            return id;
    }
    return std::nullopt;
}

// --- user data ---------------------------------------------------------------------------------

void LocalCloudService::GetUserData(CloudCallback<CloudUserData> done) {
    Answer(std::move(done), [&]() -> CloudResult<CloudUserData> {
        if (auto e = NeedsLogin())
            return Fail<CloudUserData>(e->code, e->message);
        auto data = _store->ReadUserData(_playerId);
        if (!data)
            return Fail<CloudUserData>(CloudErrorCode::ServiceUnavailable, StoreFailed);
        return Succeed(std::move(*data));
    });
}

void LocalCloudService::UpdateUserData(const std::map<std::string, std::string>& data,
                                       CloudCallback<CloudNothing> done) {
    Answer(std::move(done), [&]() -> CloudResult<CloudNothing> {
        if (auto e = NeedsLogin())
            return Fail<CloudNothing>(e->code, e->message);
        for (const auto& [key, value] : data) {
            if (key.empty())
                return Fail<CloudNothing>(CloudErrorCode::InvalidArguments, "User data keys cannot be empty");
            if (IsServerOwnedUserDataKey(key))
                return Fail<CloudNothing>(CloudErrorCode::KeyNotWritable,
                                          "The key \"" + key + "\" is written by the server only");
        }
        const int64_t now = Now();
        const bool ok = _store->Transaction([&] {
            for (const auto& [key, value] : data)
                if (!_store->WriteUserDataKey(_playerId, key, value, now))
                    return false;
            return true;
        });
        if (!ok)
            return Fail<CloudNothing>(CloudErrorCode::ServiceUnavailable, StoreFailed);
        return Succeed(CloudNothing{});
    });
}

// --- virtual currency --------------------------------------------------------------------------

void LocalCloudService::GetUserInventory(CloudCallback<CloudInventory> done) {
    Answer(std::move(done), [&]() -> CloudResult<CloudInventory> {
        if (auto e = NeedsLogin())
            return Fail<CloudInventory>(e->code, e->message);
        auto balances = _store->ReadBalances(_playerId);
        if (!balances)
            return Fail<CloudInventory>(CloudErrorCode::ServiceUnavailable, StoreFailed);
        return Succeed(CloudInventory{std::move(*balances)});
    });
}

void LocalCloudService::AddUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                               CloudCallback<CloudCurrencyChange> done) {
    Answer(std::move(done), [&] { return ChangeCurrency(currencyCode, amount, +1); });
}

void LocalCloudService::SubtractUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                                    CloudCallback<CloudCurrencyChange> done) {
    Answer(std::move(done), [&] { return ChangeCurrency(currencyCode, amount, -1); });
}

CloudResult<CloudCurrencyChange> LocalCloudService::ChangeCurrency(const std::string& code, int32_t amount, int sign) {
    using R = CloudCurrencyChange;
    if (auto e = NeedsLogin())
        return Fail<R>(e->code, e->message);
    if (!IsValidCurrencyCode(code))
        return Fail<R>(CloudErrorCode::InvalidCurrency, "Currency codes are two capital letters or digits");
    if (amount < 1 || amount > MaxCurrencyChange)
        return Fail<R>(CloudErrorCode::AmountOutOfRange,
                       "The amount must be between 1 and " + std::to_string(MaxCurrencyChange));

    R result{code, 0, static_cast<int32_t>(sign * amount)};
    std::optional<CloudError> refused;
    const bool ok = _store->Transaction([&] {
        const auto balance = _store->ReadBalance(_playerId, code);
        if (!balance)
            return false;
        // Worked out in 64 bits and checked before anything is written, so no balance ever wraps.
        const int64_t next = *balance + static_cast<int64_t>(sign) * amount;
        if (next < 0) {
            refused = CloudError{CloudErrorCode::InsufficientFunds, "The balance of " + code + " is too low"};
            return false;
        }
        if (next > MaxCurrencyBalance) {
            refused = CloudError{CloudErrorCode::BalanceLimitExceeded,
                                 "The balance of " + code + " cannot go above " + std::to_string(MaxCurrencyBalance)};
            return false;
        }
        result.balance = static_cast<int32_t>(next);
        return _store->WriteBalance(_playerId, code, next);
    });
    if (refused)
        return Fail<R>(refused->code, refused->message);
    if (!ok)
        return Fail<R>(CloudErrorCode::ServiceUnavailable, StoreFailed);
    return Succeed(result);
}

// --- server functions --------------------------------------------------------------------------

void LocalCloudService::ExecuteCloudScript(const std::string& functionName, const nlohmann::json& parameter,
                                           CloudCallback<nlohmann::json> done) {
    Answer(std::move(done), [&]() -> CloudResult<nlohmann::json> {
        if (auto e = NeedsLogin())
            return Fail<nlohmann::json>(e->code, e->message);
        CloudFunction function = FindCloudFunction(functionName);
        if (!function)
            return Fail<nlohmann::json>(CloudErrorCode::CloudScriptNotFound, "No cloud script function of that name");
        CloudFunctionContext context{*_store, _playerId, Now()};
        return function(context, parameter);
    });
}

} // namespace platform
