/*
 * Turns the packaged settings text into values the consent flow can use. Load reads the file and
 * hands its text to FromText, which parses it into a struct of built-in values and then checks the
 * links, the connection check and the date. An entry that fails its check is replaced alone, so
 * the good entries beside it are kept.
 */
#include "core/consent/UserConsentSettings.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Consent {

namespace {

bool IsWebAddress(const std::string& url) {
    // With position 0, rfind can match only at the start of the string, so this is a
    // case-sensitive prefix test.
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

// The month is tested before it indexes DaysInMonth, so the index stays within 0 to 11. The table
// lets February 29 through and the last condition refuses it outside leap years: 2000 and 2024
// pass, 1900 does not.
bool IsDate(int year, int month, int day) {
    static constexpr int DaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth[month - 1] &&
           !(month == 2 && day == 29 && !(year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)));
}

} // namespace

int64_t UserConsentSettings::CMPDate() const {
    return platform::DateToTicks(cmpYear, cmpMonth, cmpDay);
}

UserConsentSettings UserConsentSettings::Load(const platform::PackagedData& packaged) {
    std::string text;
    if (!packaged.ReadText(FileName, text)) {
        platform::Log::Error("[User Consent Manager] Can't find User Consent Settings under Resources folder!");
        return {};
    }
    return FromText(text, FileName);
}

UserConsentSettings UserConsentSettings::FromText(const std::string& text, const std::string& fileName) {
    const UserConsentSettings defaults;
    UserConsentSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error)) {
        platform::Log::Error(fmt::format(
            "Consent settings \"{0}\" could not be read ({1}); the built-in settings are used", fileName, error));
        // Whatever the parse wrote into settings before it failed is dropped.
        return defaults;
    }
    const auto refuse = [&](const char* field) {
        platform::Log::Error(fmt::format(
            "Consent settings \"{0}\": the value of \"{1}\" is not valid; the built-in one is used", fileName, field));
    };
    if (!IsWebAddress(settings.termsLink)) {
        refuse("termsLink");
        settings.termsLink = defaults.termsLink;
    }
    if (!IsWebAddress(settings.privacyLink)) {
        refuse("privacyLink");
        settings.privacyLink = defaults.privacyLink;
    }
    // Empty is a valid value here, unlike for the two links above.
    if (!settings.connectionCheckUrl.empty() && !IsWebAddress(settings.connectionCheckUrl)) {
        refuse("connectionCheckUrl");
        settings.connectionCheckUrl = defaults.connectionCheckUrl;
    }
    // Written as a negated range so that NaN, which fails every comparison, is refused too; 60 is
    // still accepted, 0 is not.
    if (!(settings.connectionCheckTimeoutSeconds > 0 && settings.connectionCheckTimeoutSeconds <= 60)) {
        refuse("connectionCheckTimeoutSeconds");
        settings.connectionCheckTimeoutSeconds = defaults.connectionCheckTimeoutSeconds;
    }
    // The three parts are judged and replaced together, so file and built-in parts never mix:
    // April 31, 2025 becomes January 1, 2024.
    if (!IsDate(settings.cmpYear, settings.cmpMonth, settings.cmpDay)) {
        refuse("cmpDay/cmpMonth/cmpYear");
        settings.cmpYear = defaults.cmpYear;
        settings.cmpMonth = defaults.cmpMonth;
        settings.cmpDay = defaults.cmpDay;
    }
    return settings;
}

} // namespace Consent
