/*
 * Holds the state that other features and AudioLogic share, and counts the music dips. A dip
 * changes only the counter; the lowered volume is worked out when it is asked for.
 */
#include "core/audio/AudioFeature.h"

#include "common/DelayedCallUtil.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Audio {

void AudioFeature::DuckMusic() {
    ++_musicDucks;
}

void AudioFeature::ReleaseMusicDuck() {
    // A count below zero would swallow the next dip, which would only bring it back to 0.
    if (_musicDucks == 0) {
        platform::Log::Warning("A music dip was released that was never made", this);
        return;
    }
    --_musicDucks;
}

void AudioFeature::DuckMusicFor(float seconds) {
    DuckMusic();
    if (!Common::DelayedCallUtil::DelayedCall(*this, seconds, [this] { ReleaseMusicDuck(); }))
        ReleaseMusicDuck(); // the feature's object is inactive: no routine can end the dip later
}

float AudioFeature::PlayedTrackVolumeInPercent() const {
    // A player's volume of 80 gives 80 * 0.2 = 16, with one dip or with three.
    return _musicDucks > 0 ? trackVolumeInPercent * MusicDuckMultiplier : trackVolumeInPercent;
}

float AudioFeature::SoundLength(Data::EnumSound type) const {
    const Settings::SoundSettings* sound = settings.Sound(type);
    if (!sound)
        return 0;
    auto clip = platform::audio::AudioSystem::Of(GetEngine()).Clip(sound->clip);
    return clip ? clip->Length() : 0;
}

} // namespace Audio
