// One language offered to the player and its title in the language list.
#pragma once

#include "core/localization/EnumLanguage.h"

#include <string>

namespace Localization::Settings {

struct LanguageSettings {
    Data::EnumLanguage language = Data::EnumLanguage::None;
    std::string title;

    template <class V> void Fields(V& v) {
        v("language", language);
        v("title", title);
    }
};

} // namespace Localization::Settings
