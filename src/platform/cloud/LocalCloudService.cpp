/*
 * Turns a cloud call into a decision on the calling thread, a piece of queued work and an answer
 * posted through the reply scheduler; Answer ties the three together. The queue runs one piece at
 * a time, in call order, so the work shares _store and _workPlayerId without a lock of their own,
 * while _playerId and the failure switches stay with the calling side. Work that changes the
 * account checks its input first, then reads and writes inside one store transaction. The work
 * captures the service itself, so the queue has to be empty before the members go.
 */
#include "platform/cloud/LocalCloudService.h"

#include "platform/cloud/CloudCredentials.h"
#include "platform/cloud/CloudFunctions.h"
#include "platform/cloud/CloudStore.h"
#include "platform/cloud/Sha256.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cctype>
#include <exception>

namespace platform {

namespace {

// T cannot be deduced from the arguments, so callers name it. The value stays value-initialised
// beside the error.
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
    : _engine(engine), _options(std::move(options)), _replies(engine.MainThread(), engine.Clock()) {
    // The runner has to be set before the first Queue, which calls it at once; calling an empty
    // std::function throws. No runner is set yet at this point, so SetCallRunner waits for
    // nothing.
    SetCallRunner(nullptr);
    // The store is opened as the first call's work: a new cloud folder's tables are made (and synced) on the
    // worker while the game starts, not on the calling thread. Every call's work comes after it.
    Queue([this] { _store = std::make_unique<CloudStore>(_options.cloudDir); });
}

LocalCloudService::~LocalCloudService() {
    // The work still queued uses the store: it is done first, so a write asked for is kept; its answers go
    // with the scheduler.
    WaitForCalls();
}

// --- the calls' work -----------------------------------------------------------------------------

void LocalCloudService::SetCallRunner(CallRunner runner) {
    // The work queued before stays with the runner it was given to: it is done first.
    if (_runner)
        WaitForCalls();
    // The default runner holds the engine, not the service, and the job it is given holds only the
    // shared Calls. A job the pool reaches after the service is gone therefore touches nothing
    // that was destroyed.
    if (!runner)
        runner = [&engine = _engine](std::function<void()> job) { engine.Pool().Queue(std::move(job)); };
    _runner = std::move(runner);
}

// At most one job is needed to empty the queue. With three calls in a row and a slow pool, the
// first makes the size 1 and starts a job; the second and third find sizes 2 and 3 and rely on
// that job.
void LocalCloudService::Queue(std::function<void()> work) {
    bool start = false;
    {
        std::lock_guard lock(_calls->mutex);
        _calls->work.push_back(std::move(work));
        // A job already on its way (or running) takes this one too.
        start = !_calls->running && _calls->work.size() == 1;
    }
    // Called with the mutex released, because a runner may run the job right here, and RunQueued
    // locks the same mutex.
    if (start)
        _runner([calls = _calls] { RunQueued(calls); });
}

// Whoever sets `running` owns the queue until it is empty; a second caller sees the flag and
// returns at once. This lets a pool job and WaitForCalls compete for the same work without running
// two pieces together or out of order.
void LocalCloudService::RunQueued(const std::shared_ptr<Calls>& calls) {
    std::unique_lock lock(calls->mutex);
    while (!calls->running && !calls->work.empty()) {
        calls->running = true;
        std::function<void()> work = std::move(calls->work.front());
        calls->work.pop_front();
        // The work runs unlocked, so that other threads can queue more calls meanwhile; the loop
        // picks those up before it ends.
        lock.unlock();
        try {
            work();
        } catch (...) {
            // Answer's work catches what a call throws; this keeps the queue going whatever happens.
            Log::Exception("The local cloud service's work failed");
        }
        // The lock is kept from here through the loop's next test. Queue therefore sees either a
        // runner that will still take its work, or an idle queue for which it starts a new job; no
        // work is left between the two.
        lock.lock();
        calls->running = false;
        calls->done.notify_all();
    }
}

// Waits while another thread is doing a piece and otherwise runs the queue here, so it finishes
// even if the runner never runs its job. It must not be called from inside a piece of work: that
// piece would wait for its own `running` flag to clear.
void LocalCloudService::WaitForCalls() {
    std::unique_lock lock(_calls->mutex);
    while (_calls->running || !_calls->work.empty()) {
        if (_calls->running) {
            // There is no predicate here because the outer loop tests both conditions again after
            // each wake-up, spurious ones included.
            _calls->done.wait(lock);
            continue;
        }
        // RunQueued takes the mutex itself. If a worker gets in first after this unlock, RunQueued
        // returns without doing anything and the loop goes back to waiting.
        lock.unlock();
        RunQueued(_calls);
        lock.lock();
    }
}

bool LocalCloudService::IsOffline() const {
    return _offline || _engine.GetDevice().reachability == NetworkReachability::NotReachable;
}

void LocalCloudService::FailNextCalls(int count, CloudError error) {
    // A new count replaces what was left of the old one, and zero or a negative count ends the
    // failures.
    _failuresLeft = count < 0 ? 0 : count;
    _failure = std::move(error);
}

int64_t LocalCloudService::Now() const {
    return _engine.Clock().UtcNowTicks();
}

// Uses up one of the asked-for failures, so it must run exactly once per call. After
// FailNextCalls(2, e), an offline call gets ConnectionError and leaves the count at 2; the next
// two online calls get e and the third goes through.
std::optional<CloudError> LocalCloudService::Refusal() {
    if (IsOffline())
        return CloudError{CloudErrorCode::ConnectionError, "Cannot connect to the cloud service: no network"};
    if (_failuresLeft > 0) {
        --_failuresLeft;
        return _failure;
    }
    return std::nullopt;
}

// Tests the work's own player id, not _playerId, which is set only when the login's answer is
// delivered. A read requested right after a login, without waiting for its answer, thus already
// runs as that player if the login's work succeeded.
std::optional<CloudError> LocalCloudService::NeedsLogin() const {
    if (_workPlayerId.empty())
        return CloudError{CloudErrorCode::NotLoggedIn, "Must be logged in to call this method"};
    return std::nullopt;
}

template <class T, class Work> void LocalCloudService::Answer(CloudCallback<T> done, Work work) {
    // A refused call is answered after the calls before it, like any other.
    std::optional<CloudError> refusal = Refusal();
    // Reserved in the call and handed back with the answer below, so the scheduler knows of the
    // call from the moment it was made, however long its work takes.
    const ReplyScheduler::Reservation due = _replies.Reserve();
    Queue([this, refusal = std::move(refusal), work = std::move(work), done = std::move(done), due]() mutable {
        CloudResult<T> result;
        // The store is known to be open or not once its opening (the first work) has run.
        if (!refusal && !_store->IsOpen())
            refusal = CloudError{CloudErrorCode::ServiceUnavailable, "The cloud service is unavailable"};
        // A refusal decided in the call comes before a closed store, and in both cases the work is
        // never run.
        if (refusal) {
            result.error = std::move(refusal);
        } else {
            try {
                result = work();
            } catch (const std::exception& e) {
                // An exception becomes an ordinary error answer, so the caller still hears back;
                // the details go to the log only.
                Log::Error(std::string("The local cloud service failed a call: ") + e.what());
                result = Fail<T>(CloudErrorCode::ServiceUnavailable, "The cloud service failed");
            }
        }
        _replies.PostReserved(due, [done = std::move(done), result = std::move(result)]() mutable {
            if (done)
                done(std::move(result));
        });
    });
}

// --- login -------------------------------------------------------------------------------------

void LocalCloudService::LoginWithCustomId(const CloudLoginRequest& request, CloudCallback<CloudLoginResult> done) {
    // Logged in from the answer on, before the caller hears it (the scheduler drops answers once this is gone).
    CloudCallback<CloudLoginResult> answer = [this, done = std::move(done)](CloudResult<CloudLoginResult>&& result) {
        if (result.Ok())
            _playerId = result.value.playerId;
        if (done)
            done(std::move(result));
    };
    Answer(std::move(answer), [this, request, now = Now()] { return Login(request, now); });
}

CloudResult<CloudLoginResult> LocalCloudService::Login(const CloudLoginRequest& request, int64_t now) {
    using R = CloudLoginResult;
    if (request.customId.empty() || request.secret.empty())
        return Fail<R>(CloudErrorCode::InvalidArguments, "A login needs a custom id and a secret");

    // A known install is answered from this lookup alone, without taking the store's write lock.
    if (auto device = _store->FindDevice(request.customId)) {
        if (!SecretMatches(request.secret, device->secret))
            return Fail<R>(CloudErrorCode::InvalidCredentials, "The secret does not match this custom id");
        _workPlayerId = device->playerId;
        return Succeed(R{_workPlayerId, false});
    }
    if (!request.createAccount)
        return Fail<R>(CloudErrorCode::AccountNotFound, "No account is linked to this custom id");

    R result;
    // Leaving the transaction with false rolls it back but does not say why. A reason kept here
    // marks a refusal; false without one means that the store failed or no free player id was
    // found.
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
        // In a one-player folder a second install is linked to the player already there, so
        // newlyCreated stays false although the device is new. The first install finds no player
        // and falls through to making one.
        if (_options.onePlayerFolder)
            player = _store->OldestPlayer();
        if (!player) {
            player = NewPlayerId(request.customId);
            if (!player || !_store->AddPlayer(*player, now))
                return false;
            result.newlyCreated = true;
        }
        result.playerId = *player;
        return _store->AddDevice(request.customId, *player, HashSecret(request.secret), now);
    });
    if (refused)
        return Fail<R>(refused->code, refused->message);
    if (!ok)
        return Fail<R>(CloudErrorCode::ServiceUnavailable, StoreFailed);
    // Set only after the commit, so later work never runs as a player whose rows were rolled back.
    // A failed login leaves the id of an earlier successful one in place.
    _workPlayerId = result.playerId;
    return Succeed(result);
}

std::optional<std::string> LocalCloudService::NewPlayerId(const std::string& customId) {
    // Derived from the custom id rather than drawn at random, so a headless run shows the same player id
    // every time; the id is a name, not a credential.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The attempt number is part of the hashed text, so a taken id leads to another candidate:
        // "player|abc|0" first, then "player|abc|1". Login calls this inside its transaction, so
        // an id found free is still free when AddPlayer uses it.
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
    Answer(std::move(done), [this] { return ReadUserData(nullptr); });
}

void LocalCloudService::GetUserDataKeys(std::vector<std::string> keys, CloudCallback<CloudUserData> done) {
    // The pointer refers to the vector held by the lambda, which outlives the read. An empty list
    // still gives a non-null pointer, so it asks for no keys rather than all of them.
    Answer(std::move(done), [this, keys = std::move(keys)] { return ReadUserData(&keys); });
}

CloudResult<CloudUserData> LocalCloudService::ReadUserData(const std::vector<std::string>* keys) {
    if (auto e = NeedsLogin())
        return Fail<CloudUserData>(e->code, e->message);
    auto data = keys ? _store->ReadUserDataKeys(_workPlayerId, *keys) : _store->ReadUserData(_workPlayerId);
    if (!data)
        return Fail<CloudUserData>(CloudErrorCode::ServiceUnavailable, StoreFailed);
    return Succeed(std::move(*data));
}

void LocalCloudService::UpdateUserData(std::map<std::string, CloudText> data, CloudCallback<CloudNothing> done) {
    // The shared texts go with the work (let go on the worker); the time of the write is the time of the call.
    Answer(std::move(done), [this, data = std::move(data), now = Now()] { return WriteUserData(data, now); });
}

CloudResult<CloudNothing> LocalCloudService::WriteUserData(const std::map<std::string, CloudText>& data, int64_t now) {
    if (auto e = NeedsLogin())
        return Fail<CloudNothing>(e->code, e->message);
    // All keys are checked before the first write. A request with "A" and "Box" is refused for
    // "Box" and leaves "A" as it was.
    for (const auto& [key, value] : data) {
        if (key.empty())
            return Fail<CloudNothing>(CloudErrorCode::InvalidArguments, "User data keys cannot be empty");
        if (IsServerOwnedUserDataKey(key))
            return Fail<CloudNothing>(CloudErrorCode::KeyNotWritable,
                                      "The key \"" + key + "\" is written by the server only");
    }
    // One transaction covers the whole map, so a failure at a later key also undoes the keys
    // written before it.
    const bool ok = _store->Transaction([&] {
        for (const auto& [key, value] : data)
            if (!_store->WriteUserDataKey(_workPlayerId, key, value, now))
                return false;
        return true;
    });
    if (!ok)
        return Fail<CloudNothing>(CloudErrorCode::ServiceUnavailable, StoreFailed);
    return Succeed(CloudNothing{});
}

// --- virtual currency --------------------------------------------------------------------------

void LocalCloudService::GetUserInventory(CloudCallback<CloudInventory> done) {
    Answer(std::move(done), [this]() -> CloudResult<CloudInventory> {
        if (auto e = NeedsLogin())
            return Fail<CloudInventory>(e->code, e->message);
        auto balances = _store->ReadBalances(_workPlayerId);
        if (!balances)
            return Fail<CloudInventory>(CloudErrorCode::ServiceUnavailable, StoreFailed);
        return Succeed(CloudInventory{std::move(*balances)});
    });
}

void LocalCloudService::AddUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                               CloudCallback<CloudCurrencyChange> done) {
    Answer(std::move(done), [this, currencyCode, amount] { return ChangeCurrency(currencyCode, amount, +1); });
}

void LocalCloudService::SubtractUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                                    CloudCallback<CloudCurrencyChange> done) {
    Answer(std::move(done), [this, currencyCode, amount] { return ChangeCurrency(currencyCode, amount, -1); });
}

CloudResult<CloudCurrencyChange> LocalCloudService::ChangeCurrency(const std::string& code, int32_t amount, int sign) {
    using R = CloudCurrencyChange;
    if (auto e = NeedsLogin())
        return Fail<R>(e->code, e->message);
    if (!IsValidCurrencyCode(code))
        return Fail<R>(CloudErrorCode::InvalidCurrency, "Currency codes are two capital letters or digits");
    // The lower bound keeps a negative amount from turning an add into a subtract. The upper bound
    // keeps sign * amount below well within 32 bits.
    if (amount < 1 || amount > MaxCurrencyChange)
        return Fail<R>(CloudErrorCode::AmountOutOfRange,
                       "The amount must be between 1 and " + std::to_string(MaxCurrencyChange));

    R result{code, 0, static_cast<int32_t>(sign * amount)};
    std::optional<CloudError> refused;
    // The balance is read inside the transaction, since another install may change it in the same
    // file; a value read earlier could overwrite that change.
    const bool ok = _store->Transaction([&] {
        const auto balance = _store->ReadBalance(_workPlayerId, code);
        if (!balance)
            return false;
        // Worked out in 64 bits and checked before anything is written, so no balance ever wraps.
        const int64_t next = *balance + static_cast<int64_t>(sign) * amount;
        // Both limits are themselves allowed. Taking 50 from 30 gives -20 and is refused, taking
        // 30 leaves 0; adding 20 to 1,999,999,990 gives 2,000,000,010 and is refused, adding 10
        // just fits.
        if (next < 0) {
            refused = CloudError{CloudErrorCode::InsufficientFunds, "The balance of " + code + " is too low"};
            return false;
        }
        if (next > MaxCurrencyBalance) {
            refused = CloudError{CloudErrorCode::BalanceLimitExceeded,
                                 "The balance of " + code + " cannot go above " + std::to_string(MaxCurrencyBalance)};
            return false;
        }
        // The checks above leave 0 to 2,000,000,000, which fits an int32_t, so the cast loses
        // nothing.
        result.balance = static_cast<int32_t>(next);
        return _store->WriteBalance(_workPlayerId, code, next);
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
    Answer(std::move(done), [this, functionName, parameter, now = Now()]() -> CloudResult<nlohmann::json> {
        if (auto e = NeedsLogin())
            return Fail<nlohmann::json>(e->code, e->message);
        // Looked up after the login check, so an unknown name asked for while logged out is
        // answered NotLoggedIn.
        CloudFunction function = FindCloudFunction(functionName);
        if (!function)
            return Fail<nlohmann::json>(CloudErrorCode::CloudScriptNotFound, "No cloud script function of that name");
        CloudFunctionContext context{*_store, _workPlayerId, now};
        // The function works on the store directly, in the queue's turn, so no other call of this
        // service runs between its steps. A standard exception it throws, such as a JSON type
        // error, is answered by Answer as ServiceUnavailable.
        return function(context, parameter);
    });
}

} // namespace platform
