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
// The work of a call is done at once on the calling (main) thread; its answer goes out through a
// ReplyScheduler, so it arrives at the next frame at the earliest. For tests and the launch options the
// service can be switched offline (it is also offline while the device reports no network), told to fail
// the next N calls with a given error, and told to delay every answer by frames or seconds.
#pragma once

#include "platform/cloud/ICloudService.h"
#include "platform/cloud/ReplyScheduler.h"

#include <memory>
#include <optional>
#include <string>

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
    bool IsClientLoggedIn() const override { return !_playerId.empty(); }
    void GetUserData(CloudCallback<CloudUserData> done) override;
    void UpdateUserData(const std::map<std::string, std::string>& data, CloudCallback<CloudNothing> done) override;
    void GetUserInventory(CloudCallback<CloudInventory> done) override;
    void AddUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                CloudCallback<CloudCurrencyChange> done) override;
    void SubtractUserVirtualCurrency(const std::string& currencyCode, int32_t amount,
                                     CloudCallback<CloudCurrencyChange> done) override;
    void ExecuteCloudScript(const std::string& functionName, const nlohmann::json& parameter,
                            CloudCallback<nlohmann::json> done) override;

    // The player this install is logged in as; empty before a successful login.
    const std::string& PlayerId() const { return _playerId; }

    // --- switches for tests and the launch options ---
    void SetOffline(bool offline) { _offline = offline; }
    // The switch, or the device reports no network.
    bool IsOffline() const;
    // The next `count` calls fail with the error (calls refused as offline do not count).
    void FailNextCalls(int count, CloudError error);
    void SetReplyDelay(const ReplyDelay& delay) { _replies.SetDelay(delay); }

private:
    template <class T, class Work> void Answer(CloudCallback<T> done, Work&& work);
    std::optional<CloudError> Refusal();
    std::optional<CloudError> NeedsLogin() const;
    CloudResult<CloudLoginResult> Login(const CloudLoginRequest& request);
    CloudResult<CloudCurrencyChange> ChangeCurrency(const std::string& code, int32_t amount, int sign);
    std::optional<std::string> NewPlayerId(const std::string& customId);
    int64_t Now() const;

    Engine& _engine;
    LocalCloudOptions _options;
    std::unique_ptr<CloudStore> _store;
    ReplyScheduler _replies;
    std::string _playerId;
    bool _offline = false;
    int _failuresLeft = 0;
    CloudError _failure;
};

} // namespace platform
