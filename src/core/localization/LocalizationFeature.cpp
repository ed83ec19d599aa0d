/*
 * Installs the feature's term tables for Loc while it lives, passes reload and server load
 * requests on as events, and converts between language values, names and stored numbers. One table
 * of names serves both directions of the name conversion.
 */
#include "core/localization/LocalizationFeature.h"

#include "core/localization/Loc.h"

#include <array>
#include <utility>

namespace Localization {

using Data::EnumLanguage;

// Static, so it outlives the feature object; OnDestroyed resets it for the next one.
EnumLanguage LocalizationFeature::_language = EnumLanguage::None;

namespace {

// The game's languages with the device's and the term tables' name of each.
constexpr std::array<std::pair<EnumLanguage, const char*>, 11> PackageNames = {{
    {EnumLanguage::English, "English"},
    {EnumLanguage::German, "German"},
    {EnumLanguage::French, "French"},
    {EnumLanguage::Spanish, "Spanish"},
    {EnumLanguage::Brazilian, "Portuguese"},
    {EnumLanguage::Korean, "Korean"},
    {EnumLanguage::Japanese, "Japanese"},
    {EnumLanguage::Italian, "Italian"},
    {EnumLanguage::Turkish, "Turkish"},
    {EnumLanguage::Indonesian, "Indonesian"},
    {EnumLanguage::Russian, "Russian"},
}};

} // namespace

void LocalizationFeature::OnAwake() {
    if (source)
        Loc::SetSource(source);
}

void LocalizationFeature::OnDestroyed() {
    // Clears the source only if it is still this feature's own, so one installed since by another
    // stays in place.
    if (source && Loc::Source() == source)
        Loc::SetSource(nullptr);
    _language = EnumLanguage::None;
}

void LocalizationFeature::Reload() {
    // The event comes first, so a selectedLanguage changed by a listener is the one applied below.
    LocalizationReload.Invoke();
    if (logic)
        logic->SetLanguage(selectedLanguage);
}

void LocalizationFeature::LoadServerData() {
    LocalizationServerLoad.Invoke();
}

EnumLanguage LocalizationFeature::ConvertLanguage(std::string_view deviceLanguage) {
    // The match is exact and case-sensitive: "Portuguese" gives Brazilian, while "german" falls
    // through to English.
    for (const auto& [language, name] : PackageNames)
        if (deviceLanguage == name)
            return language;
    return EnumLanguage::English;
}

const char* LocalizationFeature::PackageLanguageName(EnumLanguage language) {
    for (const auto& [candidate, name] : PackageNames)
        if (candidate == language)
            return name;
    // None has no entry in the table and so also ends here.
    return "English";
}

std::optional<EnumLanguage> LocalizationFeature::LanguageOfNumber(int number) {
    // The check relies on the enum running without gaps from None to Russian: 0 gives None and 11
    // Russian, while -1 and 12 give no language.
    if (number < static_cast<int>(EnumLanguage::None) || number > static_cast<int>(EnumLanguage::Russian))
        return std::nullopt;
    return static_cast<EnumLanguage>(number);
}

std::string LocalizationFeature::Localize(std::string_view key) const {
    return Loc::Localize(key);
}

} // namespace Localization
