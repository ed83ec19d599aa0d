// The loading screen's authored settings: the scene loaded behind it and the timings of a candle lighting
// up. Read from data/settings/LoaderSettings.json.
#pragma once

#include <string>

namespace platform {
class PackagedData;
}

namespace Loader {

struct LoaderSettings {
    // The scene loaded in the background and activated once the player answered the consent flow.
    std::string nextSceneName = "Game";
    // Kept for the authored asset; the loading sequence does not read it.
    float maxFillTime = 0;
    float halfFadeDelay = 0;
    float halfFadeTime = 0.3f;
    float lightFadeDelay = 0.1f;
    float lightFadeTime = 0.3f;
    float flashFadeInDelay = 0.1f;
    float flashFadeInTime = 0.15f;
    float flashFadeOutDelay = 0.25f;
    float flashFadeOutTime = 0.3f;

    template <class V> void Fields(V& v) {
        v("nextSceneName", nextSceneName);
        v("maxFillTime", maxFillTime);
        v("halfFadeDelay", halfFadeDelay);
        v("halfFadeTime", halfFadeTime);
        v("lightFadeDelay", lightFadeDelay);
        v("lightFadeTime", lightFadeTime);
        v("flashFadeInDelay", flashFadeInDelay);
        v("flashFadeInTime", flashFadeInTime);
        v("flashFadeOutDelay", flashFadeOutDelay);
        v("flashFadeOutTime", flashFadeOutTime);
    }

    static constexpr const char* FileName = "settings/LoaderSettings.json";
    // Reads FileName; a missing or unreadable file, or a negative timing, is logged and the built-in value used.
    static LoaderSettings Load(const platform::PackagedData& packaged);
};

} // namespace Loader
