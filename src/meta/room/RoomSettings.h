// The room's authored timings, packaged as data/settings/RoomSettings.json, in seconds of game time: how
// long the room stays busy after a change of objects with and without a build effect, when a build effect
// goes, the length of the time-of-day change effect and the delay before a world change's animation.
#pragma once

#include <string>

namespace platform {
class PackagedData;
}

namespace Room::Settings {

struct RoomSettings {
    static constexpr const char* PackagedPath = "settings/RoomSettings.json";

    float buildBusyTime = 0.0f;
    float objectAppearBusyTime = 0.0f;
    float destroyBuildEffectDelay = 0.0f;
    float timeChangeEffectDuration = 0.0f;
    float delayStartAnimationChangeWorld = 0.0f;

    template <class V> void Fields(V& v) {
        v("buildBusyTime", buildBusyTime);
        v("objectAppearBusyTime", objectAppearBusyTime);
        v("destroyBuildEffectDelay", destroyBuildEffectDelay);
        v("timeChangeEffectDuration", timeChangeEffectDuration);
        v("delayStartAnimationChangeWorld", delayStartAnimationChangeWorld);
    }

    // The packaged timings; a missing or unreadable file is logged and every timing is 0.
    static RoomSettings FromPackage(const platform::PackagedData& package);
};

} // namespace Room::Settings
