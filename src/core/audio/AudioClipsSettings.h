// The game's own sound clips, synthesised from notes when the audio objects are built, packaged as
// data/settings/AudioClips.json: each clip has a name (the name the audio settings use) and notes played
// one after another (a start and end frequency for slides, a length, a waveform "Sine", "Square" or
// "Triangle", a volume and a rest after the note).
#pragma once

#include <string>
#include <vector>

namespace platform {
class PackagedData;
namespace audio {
class AudioSystem;
}
} // namespace platform

namespace Audio::Settings {

struct ClipNoteSettings {
    float frequency = 440.0f;
    float endFrequency = 0.0f;
    float seconds = 0.1f;
    std::string waveform = "Sine";
    float volume = 0.5f;
    float rest = 0.0f;

    template <class V> void Fields(V& v) {
        v("frequency", frequency);
        v("endFrequency", endFrequency);
        v("seconds", seconds);
        v("waveform", waveform);
        v("volume", volume);
        v("rest", rest);
    }
};

struct ClipSettings {
    std::string name;
    std::vector<ClipNoteSettings> notes;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("notes", notes);
    }
};

struct AudioClipsSettings {
    static constexpr const char* PackagedPath = "settings/AudioClips.json";

    std::vector<ClipSettings> clips;

    template <class V> void Fields(V& v) { v("clips", clips); }

    // Synthesises every clip into the engine's clip library. A clip without a name or without playable notes
    // is logged and left out; a note of unknown waveform plays as a sine.
    void AddTo(platform::audio::AudioSystem& audio) const;

    static AudioClipsSettings FromPackage(const platform::PackagedData& package);
    static AudioClipsSettings FromText(const std::string& text, const std::string& sourceName);
};

} // namespace Audio::Settings
