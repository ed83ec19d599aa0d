// The consent module's own texts, one record per language, packaged as
// data/settings/UserConsentLocalization.json. The game's consent window shows the game's localised terms;
// the manager still loads this asset once and works out which record serves the device's locale, so the
// module's texts are there for a window that wants them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Consent {

struct UserConsentLanguage {
    // A language code such as "ar", "th" or "iw-IL".
    std::string languageIso;
    // "<companyname>" stands for the publisher's name.
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    template <class V> void Fields(V& v) {
        v("languageIso", languageIso);
        v("GDPRDescription", GDPRDescription);
        v("GDPRAcceptButton", GDPRAcceptButton);
        v("GDPRHeader", GDPRHeader);
        v("GDPRTermsButton", GDPRTermsButton);
        v("GDPRPrivacyButton", GDPRPrivacyButton);
    }
};

struct UserConsentLocalization {
    static constexpr const char* FileName = "settings/UserConsentLocalization.json";
    static constexpr const char* DefaultLanguage = "en-US";

    std::vector<UserConsentLanguage> localizations;
    // The resolved language, lower case ("en-us").
    std::string currentLanguage;
    // The position of the resolved record in localizations; -1 when there is none.
    int32_t currentLanguageIndex = -1;

    template <class V> void Fields(V& v) { v("localizations", localizations); }

    // The asset, resolved for the device's locale (language and country joined by "-"). A missing or
    // unreadable file is logged and leaves no records.
    static UserConsentLocalization Load(const platform::PackagedData& packaged, const std::string& locale);

    // Works out currentLanguage and currentLanguageIndex for a locale: codes of three or more parts keep
    // their first two; an exact match comes first, then the first record of the same language; with neither,
    // the error is logged and the default language is resolved instead.
    void ResolveLanguage(const std::string& locale);
    const UserConsentLanguage* Current() const;
};

} // namespace Consent
