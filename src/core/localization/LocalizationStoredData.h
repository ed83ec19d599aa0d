// The language the game last applied, kept in the saved game so the next start is localised before the
// save is loaded.
#pragma once

#include "core/localization/EnumLanguage.h"

namespace Localization::Data {

struct LocalizationStoredData {
    EnumLanguage language = EnumLanguage::None;

    template <class V> void Fields(V& v) { v("language", language); }
};

} // namespace Localization::Data
