/*
 * Turns the packaged clip descriptions into playable clips. The text is read from the package and
 * parsed into settings, and AddTo then checks each note, synthesises each clip that has something
 * to play and registers it in the engine's library. Faulty data is logged and passed over, so one
 * bad entry does not cost the game its other clips.
 */
#include "core/audio/AudioClipsSettings.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Audio::Settings {

namespace {

platform::audio::Waveform WaveformOf(const std::string& name, const std::string& clip) {
    using platform::audio::Waveform;
    if (name == "Sine")
        return Waveform::Sine;
    if (name == "Square")
        return Waveform::Square;
    if (name == "Triangle")
        return Waveform::Triangle;
    platform::Log::Error(fmt::format("Audio clip \"{0}\": unknown waveform \"{1}\"; playing a sine", clip, name));
    return Waveform::Sine;
}

} // namespace

void AudioClipsSettings::AddTo(platform::audio::AudioSystem& audio) const {
    for (const ClipSettings& clip : clips) {
        std::vector<platform::audio::Note> notes;
        for (const ClipNoteSettings& note : clip.notes) {
            // Written as !(x > 0) so that a NaN is refused along with zero and negative values.
            // Only the note is dropped: a clip of three notes with one bad length is built from
            // the other two.
            if (!(note.seconds > 0) || !(note.frequency > 0) || note.rest < 0) {
                platform::Log::Error(
                    fmt::format("Audio clip \"{0}\": a note needs a positive frequency and length", clip.name));
                continue;
            }
            notes.push_back({note.frequency, note.endFrequency, note.seconds, WaveformOf(note.waveform, clip.name),
                             note.volume, note.rest});
        }
        // Checked after the notes are filtered, so a clip whose notes were all refused is left out
        // too.
        if (clip.name.empty() || notes.empty()) {
            platform::Log::Error(fmt::format("Audio clip \"{0}\" has no name or no notes; it is left out", clip.name));
            continue;
        }
        audio.AddClip(platform::audio::AudioClip::Synthesize(clip.name, notes));
    }
}

AudioClipsSettings AudioClipsSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("Audio clips \"{0}\" are missing", PackagedPath));
        // With no clips in the result, AddTo has nothing to do and the library keeps what it
        // already holds.
        return {};
    }
    return FromText(text, PackagedPath);
}

AudioClipsSettings AudioClipsSettings::FromText(const std::string& text, const std::string& sourceName) {
    AudioClipsSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error))
        platform::Log::Error(fmt::format("Audio clips \"{0}\" could not be read: {1}", sourceName, error));
    return settings;
}

} // namespace Audio::Settings
