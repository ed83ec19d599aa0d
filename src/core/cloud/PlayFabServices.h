// The platform services the cloud account talks to: the cloud service itself and the country lookup, and
// the remote configuration kept in the same cloud folder, which the remote configuration's readers reach
// through the cloud account. The game's own come from CloudServiceLocator; tests hand in theirs. Only the
// remote configuration is shared here (a fetch running on a worker keeps it alive); the others are not owned.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {
class CountryLookup;
class ICloudService;
class LocalRemoteConfig;
} // namespace platform

namespace PlayFab {

struct PlayFabServices {
    platform::ICloudService* cloud = nullptr;
    platform::CountryLookup* countryLookup = nullptr;
    // When set, the country is not looked up and this is the answer ("" for "no country"); headless runs.
    std::optional<std::string> fixedCountryCode;
    // None until the cloud account's services are up (and in tests that bring none).
    std::shared_ptr<platform::LocalRemoteConfig> remoteConfig;
};

} // namespace PlayFab
