// A stand-in for the cloud user data behind PlayFabUserDataFeature: reads answer from a map the test owns,
// writes and grant takes go to the test's handlers (a request without a handler fails, as the cloud would
// without an account).
#pragma once

#include "core/cloud/IPlayFabUserData.h"

#include "framework/SingleBehaviour.h"

#include <functional>
#include <string>

namespace testsupport {

class FakeCloudUserData : public framework::SingleBehaviour, public PlayFab::IPlayFabUserData {
public:
    using Callback = PlayFab::PlayFabResultCallback;

    const PlayFab::UserDataMap* data = nullptr;
    std::function<void(const std::string& key, const std::string& value, const Callback&)> onModify;
    std::function<void(const std::string& key, const std::string& valueRead, const std::string& claim, const Callback&)>
        onConsume;

    const PlayFab::UserDataMap* GetUserDataFromServer() const override { return data; }
    void ModifyUserDataOnServer(const std::string& key, const platform::CloudText& value,
                                const Callback& callback) override {
        if (onModify)
            onModify(key, value, callback);
        else if (callback)
            callback(PlayFab::EnumPlayFabRequestResult::Failed);
    }
    void ConsumeServerGrant(const std::string& key, const std::string& valueRead, const std::string& claim,
                            const Callback& callback) override {
        if (onConsume)
            onConsume(key, valueRead, claim, callback);
        else if (callback)
            callback(PlayFab::EnumPlayFabRequestResult::Failed);
    }
};

} // namespace testsupport
