// Starts the game's music when the game scene starts, and greets a visitor who comes into the room by day
// with the new-visitor sound once the room has stopped animating.
#pragma once

#include "core/audio/AudioFeature.h"
#include "core/audio/IRoomVisitors.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Routine.h"

namespace Audio::Logic {

class GameAudioLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    void OnVisitorArrived();
    platform::Routine PlayWhenRoomIsFree();

    framework::Inject<AudioFeature> _audio{this};
    framework::Inject<IRoomVisitors> _room{this};
    framework::Connection _onVisitor;
};

} // namespace Audio::Logic
