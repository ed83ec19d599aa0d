// Placed on a button: every click asks for the button's sound.
#pragma once

#include "core/audio/AudioFeature.h"
#include "core/audio/EnumSound.h"

#include "framework/DefaultBehaviour.h"
#include "framework/Inject.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Button;
}

namespace Audio {

class BtnSoundComponent : public framework::DefaultBehaviour {
public:
    Data::EnumSound sound = Data::EnumSound::None;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<AudioFeature> _audio{this};
    platform::Ref<platform::ui::Button> _button;
    int _listener = 0;
};

} // namespace Audio
