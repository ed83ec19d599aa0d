#include "core/cloud/PlayFabSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <cctype>

namespace PlayFab {

namespace {

bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

bool IsCountryCodeOrEmpty(const std::string& code) {
    if (code.empty())
        return true;
    return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
           std::isupper(static_cast<unsigned char>(code[1]));
}

} // namespace

PlayFabSettings PlayFabSettings::Load(const platform::PackagedData& packaged) {
    std::string text;
    if (!packaged.ReadText(FileName, text)) {
        platform::Log::Error(
            fmt::format("Cloud settings \"{0}\" are missing; the built-in settings are used", FileName));
        return {};
    }
    return FromText(text, FileName);
}

PlayFabSettings PlayFabSettings::FromText(const std::string& text, const std::string& fileName) {
    const PlayFabSettings defaults;
    PlayFabSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format(
            "Cloud settings \"{0}\" could not be read ({1}); the built-in settings are used", fileName, error));
        return defaults;
    }
    const auto refuse = [&](const char* field) {
        platform::Log::Error(fmt::format(
            "Cloud settings \"{0}\": the value of \"{1}\" is not valid; the built-in one is used", fileName, field));
    };
    if (!settings.addressEchoUrl.empty() && !IsWebAddress(settings.addressEchoUrl)) {
        refuse("addressEchoUrl");
        settings.addressEchoUrl = defaults.addressEchoUrl;
    }
    if (!settings.geolocationBaseUrl.empty() && !IsWebAddress(settings.geolocationBaseUrl)) {
        refuse("geolocationBaseUrl");
        settings.geolocationBaseUrl = defaults.geolocationBaseUrl;
    }
    if (!(settings.lookupTimeoutSeconds > 0 && settings.lookupTimeoutSeconds <= 60)) {
        refuse("lookupTimeoutSeconds");
        settings.lookupTimeoutSeconds = defaults.lookupTimeoutSeconds;
    }
    if (!IsCountryCodeOrEmpty(settings.headlessCountryCode)) {
        refuse("headlessCountryCode");
        settings.headlessCountryCode = defaults.headlessCountryCode;
    }
    return settings;
}

} // namespace PlayFab
