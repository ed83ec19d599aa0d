// Starts the game's music when the game scene starts.
#pragma once

#include "core/audio/AudioFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace Audio::Logic {

class GameAudioLogic : public framework::SingleBehaviour {
protected:
    void OnStart() override;

private:
    framework::Inject<AudioFeature> _audio{this};
};

} // namespace Audio::Logic
