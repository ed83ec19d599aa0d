// A request to play a sound: its id and its pitch (1 is the natural pitch). Features append requests to
// AudioFeature::soundsToPlay; the audio service plays them in its next update.
#pragma once

#include "core/audio/EnumSound.h"

namespace Audio::Data {

struct SoundData {
    EnumSound type = EnumSound::None;
    float pitch = 1.0f;

    bool operator==(const SoundData&) const = default;
};

} // namespace Audio::Data
