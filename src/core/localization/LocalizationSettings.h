// The localisation settings asset, packaged as data/settings/LocalizationSettings.json: whether the
// device's language is followed (when false a new player starts in English) and the languages offered with
// their titles.
#pragma once

#include "core/localization/LanguageSettings.h"

#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Localization::Settings {

struct LocalizationSettings {
    static constexpr const char* PackagedPath = "settings/LocalizationSettings.json";

    bool enabled = true;
    std::vector<LanguageSettings> languages;

    template <class V> void Fields(V& v) {
        v("enabled", enabled);
        v("languages", languages);
    }

    // The packaged settings; a missing or unreadable file is logged as an error and the start values stand.
    static LocalizationSettings FromPackage(const platform::PackagedData& package);
    static LocalizationSettings FromText(const std::string& text, const std::string& sourceName);
};

} // namespace Localization::Settings
