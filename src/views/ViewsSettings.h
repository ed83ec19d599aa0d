// The views settings asset: the fallback scheduling settings of screens whose record is not on the scene,
// packaged as data/settings/ViewsSettings.json in the record's plain JSON form (screen ids as numbers).
#pragma once

#include "views/ViewSettings.h"

#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Views::Settings {

struct ViewsSettings {
    static constexpr const char* PackagedPath = "settings/ViewsSettings.json";

    std::vector<Data::ViewSettings> views;

    // The first entry of that screen, or nullptr.
    const Data::ViewSettings* Find(Data::EnumView type) const;

    template <class V> void Fields(V& v) { v("views", views); }

    // The packaged settings; a missing or unreadable file is logged as an error and gives no entries.
    static ViewsSettings FromPackage(const platform::PackagedData& package);
    static ViewsSettings FromText(const std::string& text, const std::string& sourceName);
};

} // namespace Views::Settings
