// The consent flow's settings, packaged as data/settings/UserConsentSettings.json: whether and from which
// date the consent-management step may run, the publisher named in the consent text, the addresses behind
// the window's terms and privacy buttons, the logos, and the public page whose HEAD answer tells the flow
// that the device is online. That page is empty unless the game is pointed at real services: then no request
// is sent and the device counts as online, unless it is offline.
//
// Headless runs (tests, scripted runs) never reach the internet for that check: unless
// checkConnectionInHeadless is true they count as offline. Set it only with connectionCheckUrl pointing at
// a loopback server. A missing or unreadable file, or a bad value, is logged and the built-in value used.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class PackagedData;
}

namespace Consent {

struct UserConsentSettings {
    static constexpr const char* FileName = "settings/UserConsentSettings.json";

    bool isCmpEnabled = true;
    bool ignoreCMPDate = false;
    std::string termsLink = "https://example.com/terms";
    std::string privacyLink = "https://example.com/privacy";
    std::string companyName = "Merge Game";
    // Sprite names; the game's own window does not show them.
    std::string companyLogo;
    std::string partnerLogo;
    int cmpDay = 1;
    int cmpMonth = 1;
    int cmpYear = 2024;
    std::string connectionCheckUrl;
    double connectionCheckTimeoutSeconds = 5;
    bool checkConnectionInHeadless = false;

    template <class V> void Fields(V& v) {
        v("isCmpEnabled", isCmpEnabled);
        v("ignoreCMPDate", ignoreCMPDate);
        v("termsLink", termsLink);
        v("privacyLink", privacyLink);
        v("companyName", companyName);
        v("companyLogo", companyLogo);
        v("partnerLogo", partnerLogo);
        v("cmpDay", cmpDay);
        v("cmpMonth", cmpMonth);
        v("cmpYear", cmpYear);
        v("connectionCheckUrl", connectionCheckUrl);
        v("connectionCheckTimeoutSeconds", connectionCheckTimeoutSeconds);
        v("checkConnectionInHeadless", checkConnectionInHeadless);
    }

    // Local midnight of cmpYear-cmpMonth-cmpDay, in ticks.
    int64_t CMPDate() const;
    // The date may be ignored on purpose or in a debug build.
    bool IgnoreCmpDate(bool isDebugBuild) const { return ignoreCMPDate || isDebugBuild; }
    static constexpr bool IsUnderAgeOfConsent() { return false; }

    static UserConsentSettings Load(const platform::PackagedData& packaged);
    // Reads the text of such a file; complaints are logged with the file name given.
    static UserConsentSettings FromText(const std::string& text, const std::string& fileName);
};

} // namespace Consent
