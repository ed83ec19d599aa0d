// The music of one track: its clip (by name in the engine's clip library) and whether it loops.
#pragma once

#include "core/audio/EnumTrack.h"

#include <string>

namespace Audio::Settings {

struct TrackSettings {
    Data::EnumTrack type = Data::EnumTrack::None;
    std::string clip;
    bool looping = true;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("clip", clip);
        v("looping", looping);
    }
};

} // namespace Audio::Settings
