// The audio service's facade. No feature plays audio itself: a feature appends a SoundData to soundsToPlay
// and AudioLogic plays it in its next update; music is chosen by setting currentTrack, and the service
// cross-fades to it. The two volumes are the player's (percent, kept in the save). While an advertisement
// is on screen, `disabled` silences everything.
//
// A long sound that should stand out over the music dips it with DuckMusicFor(seconds): the music plays at
// a fifth while at least one dip lasts (dips nest without lowering it further), and the player's music
// volume is never touched.
#pragma once

#include "core/audio/AudioSettings.h"
#include "core/audio/EnumTrack.h"
#include "core/audio/SoundData.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"
#include "views/IViewSounds.h"

#include <vector>

namespace platform::audio {
class AudioSource;
}

namespace Audio {

class AudioFeature : public framework::SingleBehaviour, public Views::IViewSounds {
public:
    static constexpr float MusicDuckMultiplier = 0.2f;

    Settings::AudioSettings settings;
    std::vector<platform::Ref<platform::audio::AudioSource>> soundsAudioSources;
    // At least two, for the cross-fade.
    std::vector<platform::Ref<platform::audio::AudioSource>> tracksAudioSources;
    float trackVolumeInPercent = 100.0f;
    float soundsVolumeInPercent = 100.0f;
    bool disabled = false;
    Data::EnumTrack currentTrack = Data::EnumTrack::None;
    // The queue: features append, the service empties it every update.
    std::vector<Data::SoundData> soundsToPlay;

    // Views::IViewSounds: a panel's entrance (ViewShow) or exit (ViewHide), queued as any other sound.
    void PlayViewSound(bool shown) override {
        soundsToPlay.push_back({shown ? Data::EnumSound::ViewShow : Data::EnumSound::ViewHide, 1.0f});
    }
    // Requests whose clip is still playing.
    std::vector<Data::SoundData> activeSounds;

    // --- music dips ---
    void DuckMusic();
    void ReleaseMusicDuck();
    // A dip that ends by itself after that many seconds of game time.
    void DuckMusicFor(float seconds);
    int MusicDucks() const { return _musicDucks; }
    // The music volume the sources play at, in percent: the player's, dipped while a dip lasts.
    float PlayedTrackVolumeInPercent() const;

    // The length in seconds of the sound's clip (first settings entry of the type); 0 when it has none.
    float SoundLength(Data::EnumSound type) const;

private:
    int _musicDucks = 0;
};

} // namespace Audio
