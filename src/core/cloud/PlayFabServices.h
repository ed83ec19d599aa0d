// The platform services the cloud account talks to: the cloud service itself and the country lookup. The
// game's own come from CloudServiceLocator; tests hand in theirs. None of them is owned here.
#pragma once

#include <optional>
#include <string>

namespace platform {
class CountryLookup;
class ICloudService;
} // namespace platform

namespace PlayFab {

struct PlayFabServices {
    platform::ICloudService* cloud = nullptr;
    platform::CountryLookup* countryLookup = nullptr;
    // When set, the country is not looked up and this is the answer ("" for "no country"); headless runs.
    std::optional<std::string> fixedCountryCode;
};

} // namespace PlayFab
