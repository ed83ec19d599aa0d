// The authored switches and periods of loading and saving, packaged as
// data/settings/SaveAndLoadDataSettings.json in the record's plain JSON form. The periods are seconds
// between two saves of the device loop (player prefs or, in developer external mode, export files) and of
// the cloud loop.
#pragma once

#include <string>

namespace platform {
class PackagedData;
}

namespace SaveAndLoadData::Settings {

struct SaveAndLoadDataSettings {
    static constexpr const char* PackagedPath = "settings/SaveAndLoadDataSettings.json";

    bool loadingEnabled = true;
    bool savingEnabled = true;
    float savingDelayInSecondsExternal = 10.0f;
    float savingDelayInSecondsPlayFab = 30.0f;
    float savingDelayInSecondsPlayerPrefs = 5.0f;

    template <class V> void Fields(V& v) {
        v("loadingEnabled", loadingEnabled);
        v("savingEnabled", savingEnabled);
        v("savingDelayInSecondsExternal", savingDelayInSecondsExternal);
        v("savingDelayInSecondsPlayFab", savingDelayInSecondsPlayFab);
        v("savingDelayInSecondsPlayerPrefs", savingDelayInSecondsPlayerPrefs);
    }

    // The packaged settings. A missing or unreadable file, or a period that is not positive, is logged as an
    // error and the start values above stand in for it.
    static SaveAndLoadDataSettings FromPackage(const platform::PackagedData& package);
    // The same checks on a text of the plain form.
    static SaveAndLoadDataSettings FromText(const std::string& text, const std::string& sourceName);
};

} // namespace SaveAndLoadData::Settings
