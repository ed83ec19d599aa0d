#include "core/audio/GameAudioLogic.h"

namespace Audio::Logic {

void GameAudioLogic::OnStart() {
    if (_audio)
        _audio->currentTrack = Data::EnumTrack::Track1;
}

} // namespace Audio::Logic
