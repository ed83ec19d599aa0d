// The audio service's per-frame work, in this order: apply the volumes when they changed, play every queued
// sound request (then empty the queue), and switch the music when the wanted track changed. A request
// finds the first free sound source; when every source is busy it takes the source of the oldest sound whose
// kind plays on more than one source (on a busy board a repeat is missed the least), and with no such repeat
// it alone is dropped, with one warning a frame, while the frame's other requests still play. A dontOverlap
// sound is skipped while the same sound still plays, also when the first one started earlier in the same
// update.
#pragma once

#include "core/audio/AudioFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "platform/core/Routine.h"

#include <vector>

namespace platform::audio {
class AudioSource;
}

namespace Audio::Logic {

class AudioLogic : public framework::UpdateSystem {
protected:
    void OnUpdate() override;

private:
    void ApplyVolumes();
    void PlaySounds();
    void ApplyTrack();
    static platform::Routine RemoveWhenEnded(platform::Ref<AudioFeature> feature, Data::SoundData request,
                                             float seconds);
    static platform::Routine ClearTrackWhenEnded(platform::Ref<AudioFeature> feature, float seconds);

    // The source of the oldest sound of a kind that plays on more than one source, stopped; or nullptr.
    platform::audio::AudioSource* TakeRepeatedSource();

    // Which sound each started source plays, in order of starting.
    struct Voice {
        platform::Ref<platform::audio::AudioSource> source;
        Data::EnumSound type = Data::EnumSound::None;
    };
    std::vector<Voice> _voices;
    framework::Inject<AudioFeature> _audio{this};
    Data::EnumTrack _track = Data::EnumTrack::None;
    bool _audioDisabled = false;
    float _soundsVolume = -1;
    float _trackVolume = -1;
};

} // namespace Audio::Logic
