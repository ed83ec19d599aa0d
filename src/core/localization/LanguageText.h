// A text of one language, for tables that carry their own translations (the parts of a dialog).
#pragma once

#include "core/localization/EnumLanguage.h"

#include <string>

namespace Localization::Data {

struct LanguageText {
    EnumLanguage language = EnumLanguage::None;
    std::string text;

    template <class V> void Fields(V& v) {
        v("language", language);
        v("text", text);
    }
};

} // namespace Localization::Data
