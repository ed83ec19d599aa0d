/*
 * Loads the consent texts and picks the record for a locale. Load parses the packaged file, then
 * ResolveLanguage shortens and lowers the locale and looks it up, falling back to the default
 * language. The result is kept as a position in localizations, so a change to that list needs
 * another ResolveLanguage before Current is used.
 */
#include "core/consent/UserConsentLocalization.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Consent {

namespace {

std::string Lower(std::string text) {
    // The parameter is an unsigned char because std::tolower has undefined behaviour for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string LanguagePart(const std::string& code) {
    return code.substr(0, code.find('-'));
}

// "zh-hant-tw" keeps "zh-hant".
std::string FirstTwoParts(const std::string& code) {
    const size_t first = code.find('-');
    if (first == std::string::npos)
        return code;
    const size_t second = code.find('-', first + 1);
    return second == std::string::npos ? code : code.substr(0, second);
}

// Expects language in lower case, since only the records' codes are lowered here. With the records
// "en-GB" and "en-US", "en-us" finds the second in the exact pass, while "en-au" fails there and
// gets the first, whose language part is also "en".
int32_t Find(const std::vector<UserConsentLanguage>& records, const std::string& language) {
    for (size_t i = 0; i < records.size(); ++i)
        if (Lower(records[i].languageIso) == language)
            return static_cast<int32_t>(i);
    const std::string part = LanguagePart(language);
    for (size_t i = 0; i < records.size(); ++i)
        if (LanguagePart(Lower(records[i].languageIso)) == part)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

UserConsentLocalization UserConsentLocalization::Load(const platform::PackagedData& packaged,
                                                      const std::string& locale) {
    UserConsentLocalization asset;
    std::string text;
    std::string error;
    if (!packaged.ReadText(FileName, text))
        platform::Log::Error(fmt::format("[User Consent Manager] Can't find {0}", FileName));
    else if (!platform::json::FromJson(text, asset, &error)) {
        platform::Log::Error(fmt::format("[User Consent Manager] {0} could not be read ({1})", FileName, error));
        // A failed parse may have filled some records already; they are dropped so that no
        // half-read text is used.
        asset = {};
    }
    // Also runs after a failed load: with no records every search fails, the index stays -1 and
    // Current returns null.
    asset.ResolveLanguage(locale);
    return asset;
}

void UserConsentLocalization::ResolveLanguage(const std::string& locale) {
    currentLanguage = Lower(FirstTwoParts(locale));
    platform::Log::Info("[User Consent Manager] Lang ISO " + currentLanguage);
    currentLanguageIndex = Find(localizations, currentLanguage);
    if (currentLanguageIndex >= 0)
        return;
    platform::Log::Error(fmt::format("[User Consent Manager] Can't find language with iso {0}!", currentLanguage));
    const std::string fallback = Lower(DefaultLanguage);
    if (currentLanguage == fallback)
        return; // not even the default language has a record: nothing is resolved, and we stop here
    currentLanguage = fallback;
    currentLanguageIndex = Find(localizations, currentLanguage);
    if (currentLanguageIndex < 0)
        platform::Log::Error(fmt::format("[User Consent Manager] Can't find language with iso {0}!", currentLanguage));
}

const UserConsentLanguage* UserConsentLocalization::Current() const {
    if (currentLanguageIndex < 0 || static_cast<size_t>(currentLanguageIndex) >= localizations.size())
        return nullptr;
    // Points into localizations, so it is valid only until that vector changes.
    return &localizations[static_cast<size_t>(currentLanguageIndex)];
}

} // namespace Consent
