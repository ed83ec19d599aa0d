// The local cloud account: the game's ICloudService over the accounts file of a cloud folder
// ("<cloud-dir>/cloud.sqlite"), so that two data folders sharing one cloud folder act as two devices of
// one player.
//
// Devices and players. An install logs in with its own custom id and secret. The first login of a custom
// id with createAccount links the install to a player: in a one-player folder (the default) to the
// folder's single player, whom the first install that ever logged in there created; in a folder of many
// players to a new player, and a second device joins an existing player through the back office
// (CloudBackOffice::LinkDevice). Every later login of that custom id must bring the same secret.
//
// A call returns at once, as a real cloud SDK's does. Whether it is refused (offline, a failure asked for) is
// decided in the call, a store that could not be opened in its work; the store is opened (a new folder's
// tables made) as the service's first work, so the constructor does no disk work either. The work (the
// login checks and the store's reads and writes) runs off the main thread, one call after another in the
// order they were made, and its answer goes out through a ReplyScheduler, so it arrives on the main thread at
// the first frame after the work, at the earliest. WaitForCalls finishes the work handed over so far (tests,
// and the app's pause and quit, so that a write asked for before them is in the store). For tests and the
// launch options the service can be switched offline (it is also offline while the device reports no
// network), told to fail the next N calls with a given error, and told to delay every answer by frames or
// seconds.
#pragma once

#include "platform/cloud/ICloudService.h"
#include "platform/cloud/ReplyScheduler.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CloudStore;
class Engine;

struct LocalCloudOptions {
    std::string cloudDir;
    bool onePlayerFolder = true; // see the file comment
};

class LocalCloudService final : public ICloudService {
public:
    LocalCloudService(Engine& engine, LocalCloudOptions options);
    ~LocalCloudService() override;

    void LoginWithCustomId(const CloudLoginRequest& request, CloudCallback<CloudLoginResult> done) override;
    // True from the answer of the first successful login on.
    bool IsClientLoggedIn() const override { return !_playerId.empty(); }
    void GetUserData(CloudCallback<CloudUserData> done) override;
    void GetUserDataKeys(std::vector<std::string> keys, CloudCallback<CloudUserData> done) override;
    void UpdateUserData(std::map<std::string, CloudText> data, CloudCallback<CloudNothing> done) override;
    void GetUserInventory(CloudCallback<CloudInventory> done) override;
    void AddUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                CloudCallback<CloudCurrencyChange> done) override;
    void SubtractUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                     CloudCallback<CloudCurrencyChange> done) override;
    void ExecuteCloudScript(const std::string& functionName, const nlohmann::json& parameter,
                            CloudCallback<nlohmann::json> done) override;

    // The player this install is logged in as; empty before the answer of a successful login.
    const std::string& PlayerId() const { return _playerId; }

    // Where the calls' work runs: the engine's thread pool unless a test sets another runner, which gets one
    // job at a time to run wherever it likes (or never: WaitForCalls then runs it). The work queued before
    // (the store's opening at least) is finished first.
    using CallRunner = std::function<void(std::function<void()>)>;
    void SetCallRunner(CallRunner runner);
    // Returns once the work of every call made so far is done, running here what no worker has taken; their
    // answers still come through the main-thread queue. Main thread only.
    void WaitForCalls();

    // --- switches for tests and the launch options ---
    void SetOffline(bool offline) { _offline = offline; }
    // The switch, or the device reports no network.
    bool IsOffline() const;
    // The next `count` calls fail with the error (calls refused as offline do not count).
    void FailNextCalls(int count, CloudError error);
    void SetReplyDelay(const ReplyDelay& delay) { _replies.SetDelay(delay); }

private:
    // The work of the calls not done yet, oldest first; shared with the job that runs them, which may still be
    // queued on the pool when the service has gone (it then finds nothing to do).
    struct Calls {
        std::mutex mutex;
        std::condition_variable done;
        std::deque<std::function<void()>> work;
        bool running = false; // one piece of work is being done; only the one who set it runs the queue
    };
    static void RunQueued(const std::shared_ptr<Calls>& calls);
    void Queue(std::function<void()> work);

    // Decides the refusal now and queues the work (a callable returning CloudResult<T>, run off the main
    // thread); the answer goes to `done`.
    template <class T, class Work> void Answer(CloudCallback<T> done, Work work);
    std::optional<CloudError> Refusal();
    // The rest run as a call's work, off the main thread.
    std::optional<CloudError> NeedsLogin() const;
    CloudResult<CloudLoginResult> Login(const CloudLoginRequest& request, int64_t now);
    // Every key, or only those of `keys`.
    CloudResult<CloudUserData> ReadUserData(const std::vector<std::string>* keys);
    CloudResult<CloudNothing> WriteUserData(const std::map<std::string, CloudText>& data, int64_t now);
    CloudResult<CloudCurrencyChange> ChangeCurrency(const std::string& code, int32_t amount, int sign);
    std::optional<std::string> NewPlayerId(const std::string& customId);
    int64_t Now() const;

    Engine& _engine;
    LocalCloudOptions _options;
    std::unique_ptr<CloudStore> _store; // the calls' work only; opened by the first of them
    ReplyScheduler _replies;
    std::shared_ptr<Calls> _calls = std::make_shared<Calls>();
    CallRunner _runner;
    std::string _playerId;     // main thread: set by the answer of a successful login
    std::string _workPlayerId; // the calls' work: set by the work of a successful login
    bool _offline = false;
    int _failuresLeft = 0;
    CloudError _failure;
};

} // namespace platform
