// The solitaire's two sounds: a click for every quarter turn of a tile and a chime for every pair found.
// Each is a request to the audio service, played in its next frame.
#pragma once

#include "mini-games/solitaire/SolitaireFeature.h"

#include "core/audio/AudioFeature.h"
#include "core/audio/EnumSound.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace Solitaire::Logic {

class SolitaireSoundLogic : public framework::SingleBehaviour {
public:
    Audio::Data::EnumSound rotateSound = Audio::Data::EnumSound::SolitaireRotate;
    Audio::Data::EnumSound collectSound = Audio::Data::EnumSound::SolitaireCollect;

protected:
    void OnAwake() override;
    void OnDestroyed() override { _connections.clear(); }

private:
    void Play(Audio::Data::EnumSound sound);

    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<SolitaireFeature> _solitaire{this};
    std::vector<framework::Connection> _connections;
};

} // namespace Solitaire::Logic
