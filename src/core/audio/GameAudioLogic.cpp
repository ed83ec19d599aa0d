/*
 * Chooses the first music track at the start and turns a visitor's arrival into a delayed sound
 * request on the AudioFeature.
 */
#include "core/audio/GameAudioLogic.h"

namespace Audio::Logic {

void GameAudioLogic::OnAwake() {
    if (IRoomVisitors* room = _room.Get())
        _onVisitor = room->VisitorArrived().Subscribe([this] { OnVisitorArrived(); });
}

void GameAudioLogic::OnStart() {
    if (_audio)
        _audio->currentTrack = Data::EnumTrack::Track1;
}

void GameAudioLogic::OnDestroyed() {
    _onVisitor = {};
}

void GameAudioLogic::OnVisitorArrived() {
    IRoomVisitors* room = _room.Get();
    // Day is checked on arrival only, not again after the wait.
    if (room && room->IsDayInRoom())
        StartRoutine(PlayWhenRoomIsFree());
}

platform::Routine GameAudioLogic::PlayWhenRoomIsFree() {
    // Looks again each frame, and stops waiting if the room itself goes away.
    while (_room && _room->IsRoomBusy())
        co_yield nullptr;
    if (_audio)
        _audio->soundsToPlay.push_back({Data::EnumSound::NewVisitor, 1.0f});
}

} // namespace Audio::Logic
