// The player's music and sound volumes, in percent (0 to 100).
#pragma once

namespace Audio::Data {

struct AudioStoredData {
    float trackVolumeInPercent = 0.0f;
    float soundsVolumeInPercent = 0.0f;

    template <class V> void Fields(V& v) {
        v("trackVolumeInPercent", trackVolumeInPercent);
        v("soundsVolumeInPercent", soundsVolumeInPercent);
    }
};

} // namespace Audio::Data
