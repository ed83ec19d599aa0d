// The audio settings asset, packaged as data/settings/AudioSettings.json: the switches that turn sounds or
// music off altogether, the fade-out time of a replaced track, the clips of every track and sound, and the
// pitch rules (the board's merge sound rises by pitchPerItemLevel per item level; no sound goes above
// maxPitch).
#pragma once

#include "core/audio/SoundSettings.h"
#include "core/audio/TrackSettings.h"

#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Audio::Settings {

struct AudioSettings {
    static constexpr const char* PackagedPath = "settings/AudioSettings.json";

    bool soundsDisabled = false;
    bool musicDisabled = false;
    float trackFadeTime = 1.0f;
    std::vector<TrackSettings> tracks;
    std::vector<SoundSettings> sounds;
    float pitchPerItemLevel = 0.05f;
    float maxPitch = 2.0f;

    // The first entry of the sound or track, or nullptr.
    const SoundSettings* Sound(Data::EnumSound type) const;
    const TrackSettings* Track(Data::EnumTrack type) const;

    template <class V> void Fields(V& v) {
        v("soundsDisabled", soundsDisabled);
        v("musicDisabled", musicDisabled);
        v("trackFadeTime", trackFadeTime);
        v("tracks", tracks);
        v("sounds", sounds);
        v("pitchPerItemLevel", pitchPerItemLevel);
        v("maxPitch", maxPitch);
    }

    // The packaged settings; a missing or unreadable file is logged as an error and the start values (no
    // clips) stand.
    static AudioSettings FromPackage(const platform::PackagedData& package);
    static AudioSettings FromText(const std::string& text, const std::string& sourceName);
};

} // namespace Audio::Settings
