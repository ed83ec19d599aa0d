// Keeps the player's cloud user data in a cache and writes it: fills the cache when the account starts
// (after the login), answers reads from it, and sends the writes of one frame together as one update that
// carries only the keys written since the last update, so gifts the server has added to other keys since
// the cache was filled are never written over. An update's callbacks hear Completed as soon as the cloud
// has stored it; the cache is then read back on its own. Keys written here and not yet confirmed keep
// their value when the cache is read back. A failed update leaves its keys to be sent with the next one.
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

class PlayFabUserDataLogic : public framework::SingleBehaviour, public IPlayFabInitializable {
public:
    void Initialize() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    const UserDataMap* GetUserDataFromServer() const;
    void ModifyUserDataCallback(const std::string& key, const std::string& value,
                                const PlayFabResultCallback& callback);
    void ConsumeServerGrant(const std::string& key, const std::string& valueRead, const std::string& claim,
                            const PlayFabResultCallback& callback);
    platform::Routine PendingWrite();
    // Sends the keys written since the last update.
    void ModifyUserData();
    void OnUpdateAnswered(const UserDataMap& sent, const std::vector<PlayFabResultCallback>& callbacks,
                          const platform::CloudResult<platform::CloudNothing>& answer);
    void RefreshCache();
    void FillCache(const platform::CloudUserData& data);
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
