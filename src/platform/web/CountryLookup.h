// Finds the player's country from the device's public address: one request to an address-echo service,
// then one to a geolocation service at "<base>" + address + "/json/", whose field "country_code" holds the
// answer. The echoed text goes into the second request's path only when, trimmed, it is a literal IPv4 or
// IPv6 address; anything else, and any failure on the way, answers "no country" (an empty code), always
// exactly once and on the main thread. The web requests object must outlive the lookup's requests.
#pragma once

#include "platform/web/IWebRequests.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct CountryLookupEndpoints {
    std::string addressEchoUrl;     // answers the caller's address as plain text
    std::string geolocationBaseUrl; // ends in "/"
    static CountryLookupEndpoints Default();
};

class CountryLookup {
public:
    explicit CountryLookup(IWebRequests& web, CountryLookupEndpoints endpoints = CountryLookupEndpoints::Default(),
                           double timeoutSeconds = DefaultWebTimeoutSeconds);

    // done receives the two-letter country code in capitals, or "" when it could not be found.
    void Find(std::function<void(const std::string& countryCode)> done);

private:
    IWebRequests& _web;
    CountryLookupEndpoints _endpoints;
    double _timeoutSeconds;
};

// The text without surrounding white space when that is a literal IPv4 or IPv6 address, else nullopt.
std::optional<std::string> ParseIpAddressLiteral(std::string_view text);

} // namespace platform
