// The cloud account's settings, packaged as data/cloud.json:
//
//     {"addressEchoUrl": "", "geolocationBaseUrl": "", "lookupTimeoutSeconds": 10,
//      "lookupInHeadless": false, "headlessCountryCode": "US"}
//
// The two addresses are the country lookup's endpoints (see platform::CountryLookup). They are empty unless
// the game is pointed at real services: with either one empty nothing is sent and the lookup answers "no
// country", as it does on a device without a connection. Headless runs (tests,
// scripted runs) never reach the network for the country: unless lookupInHeadless is true they skip the
// lookup and take headlessCountryCode as its answer ("" answers "no country", so the account stays
// NotInitialized). Set lookupInHeadless to true only with both addresses pointing at a loopback server.
// A missing or unreadable file, or a bad value, is logged and the built-in value is used.
#pragma once

#include <string>

namespace platform {
class PackagedData;
}

namespace PlayFab {

struct PlayFabSettings {
    static constexpr const char* FileName = "cloud.json";

    std::string addressEchoUrl;
    std::string geolocationBaseUrl;
    double lookupTimeoutSeconds = 10;
    bool lookupInHeadless = false;
    std::string headlessCountryCode = "US";

    template <class V> void Fields(V& v) {
        v("addressEchoUrl", addressEchoUrl);
        v("geolocationBaseUrl", geolocationBaseUrl);
        v("lookupTimeoutSeconds", lookupTimeoutSeconds);
        v("lookupInHeadless", lookupInHeadless);
        v("headlessCountryCode", headlessCountryCode);
    }

    // Reads FileName from the packaged data.
    static PlayFabSettings Load(const platform::PackagedData& packaged);
    // Reads the text of such a file; complaints are logged with the file name given.
    static PlayFabSettings FromText(const std::string& text, const std::string& fileName);
    // Both endpoints are set, so the lookup may ask them.
    bool HasLookupHosts() const { return !addressEchoUrl.empty() && !geolocationBaseUrl.empty(); }
};

} // namespace PlayFab
