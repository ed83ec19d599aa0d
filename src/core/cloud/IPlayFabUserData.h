// The cloud user data as its facade hands reads, writes and grant takes on (implemented by
// PlayFabUserDataLogic, found by injection). The meaning of each call is the facade's.
#pragma once

#include "core/cloud/EnumPlayFabRequestResult.h"

#include <map>
#include <string>

namespace PlayFab {

using UserDataMap = std::map<std::string, std::string>;

class IPlayFabUserData {
public:
    virtual const UserDataMap* GetUserDataFromServer() const = 0;
    virtual void ModifyUserDataOnServer(const std::string& key, const std::string& value,
                                        const PlayFabResultCallback& callback) = 0;
    // key, text read, claim ("" for none), callback.
    virtual void ConsumeServerGrant(const std::string& key, const std::string& valueRead, const std::string& claim,
                                    const PlayFabResultCallback& callback) = 0;

protected:
    ~IPlayFabUserData() = default;
};

} // namespace PlayFab
