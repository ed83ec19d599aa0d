#include "core/cloud/PlayFabUserDataFeature.h"

namespace PlayFab {

const UserDataMap* PlayFabUserDataFeature::GetUserDataFromServer() const {
    if (!OnGetUserDataFromServer)
        return nullptr;
    return OnGetUserDataFromServer();
}

void PlayFabUserDataFeature::ModifyUserDataOnServer(const std::string& key, const std::string& value,
                                                    PlayFabResultCallback callback) {
    if (!OnModifyUserData.HasSubscribers()) {
        if (callback)
            callback(EnumPlayFabRequestResult::Failed);
        return;
    }
    OnModifyUserData.Invoke(key, value, callback);
}

void PlayFabUserDataFeature::ConsumeServerGrant(const std::string& key, const std::string& valueRead,
                                                const std::string& claim, PlayFabResultCallback callback) {
    if (!OnConsumeServerGrant.HasSubscribers()) {
        if (callback)
            callback(EnumPlayFabRequestResult::Failed);
        return;
    }
    OnConsumeServerGrant.Invoke(key, valueRead, claim, callback);
}

} // namespace PlayFab
