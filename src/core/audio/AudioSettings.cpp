/*
 * Reads the audio settings from the package and finds the entry of a sound or track by its type.
 * Loading does not fail towards the caller: problems are logged and a settings object is returned
 * in each case.
 */
#include "core/audio/AudioSettings.h"

#include "platform/core/Log.h"
#include "platform/json/Fields.h"
#include "platform/storage/PackagedData.h"

#include <fmt/format.h>

namespace Audio::Settings {

// A linear search in file order; with duplicate entries the later ones are never reached.
const SoundSettings* AudioSettings::Sound(Data::EnumSound type) const {
    for (const SoundSettings& sound : sounds)
        if (sound.type == type)
            return &sound;
    return nullptr;
}

const TrackSettings* AudioSettings::Track(Data::EnumTrack type) const {
    for (const TrackSettings& track : tracks)
        if (track.type == type)
            return &track;
    return nullptr;
}

AudioSettings AudioSettings::FromPackage(const platform::PackagedData& package) {
    std::string text;
    if (!package.ReadText(PackagedPath, text)) {
        platform::Log::Error(fmt::format("Audio settings \"{0}\" are missing; the game is silent", PackagedPath));
        // The default settings have empty lists, so Sound and Track return nullptr for each type
        // asked for.
        return {};
    }
    return FromText(text, PackagedPath);
}

AudioSettings AudioSettings::FromText(const std::string& text, const std::string& sourceName) {
    AudioSettings settings;
    std::string error;
    if (!platform::json::FromJson(text, settings, &error))
        platform::Log::Error(fmt::format("Audio settings \"{0}\" could not be read: {1}", sourceName, error));
    // The value is the duration of the music fade, so a negative one, such as -1, becomes 0; 0
    // itself is accepted.
    if (settings.trackFadeTime < 0) {
        platform::Log::Error(fmt::format("Audio settings \"{0}\": trackFadeTime {1} is negative; using 0", sourceName,
                                         settings.trackFadeTime));
        settings.trackFadeTime = 0;
    }
    return settings;
}

} // namespace Audio::Settings
