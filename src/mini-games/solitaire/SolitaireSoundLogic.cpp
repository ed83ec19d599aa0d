/*
 * Turns two solitaire events into requests appended to the audio feature's queue at full volume
 * factor 1; without the solitaire feature nothing is subscribed, without audio requests are
 * dropped.
 */
#include "mini-games/solitaire/SolitaireSoundLogic.h"

namespace Solitaire::Logic {

void SolitaireSoundLogic::OnAwake() {
    if (!_solitaire)
        return;
    _connections.push_back(
        _solitaire->OnCellRotated.Subscribe([this](Refs::SolitaireCellRefs*) { Play(rotateSound); }));
    _connections.push_back(
        _solitaire->OnItemMatched.Subscribe([this](Items::Data::ItemTypeAndLevel) { Play(collectSound); }));
}

void SolitaireSoundLogic::Play(Audio::Data::EnumSound sound) {
    if (_audio)
        _audio->soundsToPlay.push_back({sound, 1.0f});
}

} // namespace Solitaire::Logic
