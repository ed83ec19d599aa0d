/*
 * Chains two web requests, address echo then geolocation, and turns each outcome into one call of
 * the caller's function. The second request starts inside the first one's answer, so they never
 * overlap. Text from outside is checked at both steps: the address before it is sent on, the
 * country code before it is handed back.
 */
#include "platform/web/CountryLookup.h"

#include "platform/core/Log.h"

#include <arpa/inet.h>

#include <cctype>
#include <memory>

namespace platform {

namespace {

std::string CountryCodeOf(const nlohmann::json& answer) {
    // The key is checked first because operator[] on a const json must not be given a missing key.
    if (!answer.is_object() || !answer.contains("country_code") || !answer["country_code"].is_string())
        return {};
    std::string code = answer["country_code"].get<std::string>();
    // The casts keep bytes above 0x7f from reaching isalpha as negative values, which is
    // undefined.
    if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1])))
        return {};
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

} // namespace

CountryLookupEndpoints CountryLookupEndpoints::Default() {
    return {"https://api.ipify.org/", "https://ipapi.co/"};
}

CountryLookup::CountryLookup(IWebRequests& web, CountryLookupEndpoints endpoints, double timeoutSeconds)
    : _web(web), _endpoints(std::move(endpoints)), _timeoutSeconds(timeoutSeconds) {
    // Find joins base and address directly, so a missing slash is added here; an empty base stays
    // empty.
    if (!_endpoints.geolocationBaseUrl.empty() && _endpoints.geolocationBaseUrl.back() != '/')
        _endpoints.geolocationBaseUrl += '/';
}

void CountryLookup::Find(std::function<void(const std::string& countryCode)> done) {
    // Both nested callbacks share this one function object instead of copying what the caller
    // captured.
    auto finish = std::make_shared<std::function<void(const std::string&)>>(std::move(done));
    // The callbacks capture these locals rather than this, so the CountryLookup may be destroyed
    // while a request is under way.
    IWebRequests* web = &_web;
    const std::string geolocationBase = _endpoints.geolocationBaseUrl;
    const double timeout = _timeoutSeconds;
    _web.GetText(_endpoints.addressEchoUrl, timeout, [web, geolocationBase, timeout, finish](const WebResponse& echo) {
        if (!echo.Succeeded()) {
            Log::Warning("Country lookup: the address echo failed");
            (*finish)("");
            return;
        }
        const auto address = ParseIpAddressLiteral(echo.body);
        if (!address) {
            // Outside text never reaches the next request's path unless it is an address.
            Log::Warning("Country lookup: the address echo did not answer an IP address");
            (*finish)("");
            return;
        }
        web->GetJson(geolocationBase + *address + "/json/", timeout, [finish](const WebJsonResponse& geo) {
            const std::string code = geo.Succeeded() ? CountryCodeOf(geo.json) : std::string();
            if (code.empty())
                Log::Warning("Country lookup: the geolocation answer held no country code");
            (*finish)(code);
        });
    });
}

std::optional<std::string> ParseIpAddressLiteral(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    // Overlong text is turned away before it is copied; INET6_ADDRSTRLEN covers the longest IPv6
    // text.
    if (text.empty() || text.size() > INET6_ADDRSTRLEN)
        return std::nullopt;
    const std::string candidate(text);
    // Sized for IPv6, so the 4 bytes of an IPv4 address fit as well. The parsed bytes are not
    // used, only whether parsing succeeded.
    unsigned char buffer[sizeof(in6_addr)];
    if (inet_pton(AF_INET, candidate.c_str(), buffer) == 1 || inet_pton(AF_INET6, candidate.c_str(), buffer) == 1)
        return candidate;
    return std::nullopt;
}

} // namespace platform
