// The cloud user data as its facade hands reads, writes and grant takes on (implemented by
// PlayFabUserDataLogic, found by injection). The meaning of each call is the facade's.
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"
#include "platform/cloud/CloudText.h"

#include <map>
#include <string>

namespace PlayFab {

// Each value is a shared text: a copy of the map or of a value copies no text.
using UserDataMap = std::map<std::string, platform::CloudText>;

class IPlayFabUserData {
public:
    virtual const UserDataMap* GetUserDataFromServer() const = 0;
    virtual void ModifyUserDataOnServer(const std::string& key, const platform::CloudText& value,
                                        const PlayFabResultCallback& callback) = 0;
    // key, text read, claim ("" for none), callback.
    virtual void ConsumeServerGrant(const std::string& key, const std::string& valueRead, const std::string& claim,
                                    const PlayFabResultCallback& callback) = 0;

protected:
    ~IPlayFabUserData() = default;
};

} // namespace PlayFab
