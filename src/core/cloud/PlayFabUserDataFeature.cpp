/*
 * Passes user data requests on to whichever IPlayFabUserData the scene provides and keeps no data
 * itself. With no implementation, a read returns null and the two changing requests answer Failed
 * before they return.
 */
#include "core/cloud/PlayFabUserDataFeature.h"

namespace PlayFab {

const UserDataMap* PlayFabUserDataFeature::GetUserDataFromServer() const {
    const IPlayFabUserData* data = Data("GetUserDataFromServer");
    return data ? data->GetUserDataFromServer() : nullptr;
}

void PlayFabUserDataFeature::ModifyUserDataOnServer(const std::string& key, const platform::CloudText& value,
                                                    PlayFabResultCallback callback) {
    IPlayFabUserData* data = Data("ModifyUserDataOnServer");
    if (!data) {
        // The callback is optional for a write, so an empty one is skipped and the request simply
        // ends.
        if (callback)
            callback(EnumPlayFabRequestResult::Failed);
        return;
    }
    data->ModifyUserDataOnServer(key, value, callback);
}

void PlayFabUserDataFeature::ConsumeServerGrant(const std::string& key, const std::string& valueRead,
                                                const std::string& claim, PlayFabResultCallback callback) {
    IPlayFabUserData* data = Data("ConsumeServerGrant");
    if (!data) {
        if (callback)
            callback(EnumPlayFabRequestResult::Failed);
        return;
    }
    data->ConsumeServerGrant(key, valueRead, claim, callback);
}

} // namespace PlayFab
