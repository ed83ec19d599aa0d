// Keeps the player's cloud user data in a cache and writes it: fills the cache when the account starts
// (after the login), answers reads from it, and sends the writes of one frame together as one update that
// carries only the keys written since the last update, so gifts the server has added to other keys since
// the cache was filled are never written over. An update's callbacks hear Completed as soon as the cloud
// has stored it; the cache is then read back on its own, but for the keys the update carried (the cloud
// holds them as sent, so a save text is not read back after its own write): the other keys it knows and
// the server's gift keys, where the back office may have left gifts since. Keys written here and not yet
// confirmed keep their value when the cache is read back. A failed update leaves its keys to be sent with
// the next one.
#pragma once

#include "core/cloud/IPlayFabInitializable.h"
#include "core/cloud/PlayFabUserDataFeature.h"
#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/cloud/CloudTypes.h"
#include "platform/core/Routine.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {
class ICloudService;
}

namespace PlayFab {

class PlayFabFeature;

class PlayFabUserDataLogic : public framework::SingleBehaviour, public IPlayFabInitializable, public IPlayFabUserData {
public:
    void Initialize() override;
    const UserDataMap* GetUserDataFromServer() const override;
    void ModifyUserDataOnServer(const std::string& key, const platform::CloudText& value,
                                const PlayFabResultCallback& callback) override;
    void ConsumeServerGrant(const std::string& key, const std::string& valueRead, const std::string& claim,
                            const PlayFabResultCallback& callback) override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    platform::Routine PendingWrite();
    // Sends the keys written since the last update.
    void ModifyUserData();
    void OnUpdateAnswered(const std::vector<std::string>& sent, const std::vector<PlayFabResultCallback>& callbacks,
                          const platform::CloudResult<platform::CloudNothing>& answer);
    // Reads back the keys an update did not carry.
    void RefreshCache(const std::vector<std::string>& written);
    // The cache from a read of every key, or the asked keys of it from a read of some.
    void FillCache(platform::CloudUserData&& data);
    void UpdateCache(platform::CloudUserData&& data, const std::vector<std::string>& asked);
    // Written here and not confirmed by the cloud yet: the cache's value is newer than the cloud's.
    bool HoldsUnconfirmedWrite(const std::string& key) const;
    void OnGrantConsumed(const std::string& key, const std::string& valueRead, const std::string& claim,
                         const PlayFabResultCallback& callback, const platform::CloudResult<nlohmann::json>& answer);
    bool CanEdit(bool warnWhenNotInitialized) const;
    platform::ICloudService* Cloud() const;

    UserDataMap _dataCache;
    framework::Inject<PlayFabFeature> _feature{this};
    std::vector<PlayFabResultCallback> _modifyUserDataCallbacksList;
    std::set<std::string> _changedKeys;       // written since the last update was sent
    std::map<std::string, int> _keysInFlight; // key -> updates sent with it and not answered yet
    bool _writePending = false;
    std::vector<framework::Connection> _connections;
};

} // namespace PlayFab
