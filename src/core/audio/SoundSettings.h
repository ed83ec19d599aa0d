// How one sound plays: its clip (by name in the engine's clip library), whether its pitch gets a small
// random offset and whether it may start while the same sound is still playing.
#pragma once

#include "core/audio/EnumSound.h"

#include <string>

namespace Audio::Settings {

struct SoundSettings {
    Data::EnumSound type = Data::EnumSound::None;
    std::string clip;
    bool randomizePitch = false;
    bool dontOverlap = false;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("clip", clip);
        v("randomizePitch", randomizePitch);
        v("dontOverlap", dontOverlap);
    }
};

} // namespace Audio::Settings
