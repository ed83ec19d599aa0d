// What a screen's panel asks of the game's audio (implemented by the audio's facade, found by injection): the
// sound of a panel coming in or going out. Without the audio on the scene a panel comes and goes silently.
#pragma once

namespace Views {

class IViewSounds {
public:
    virtual void PlayViewSound(bool shown) = 0;

protected:
    ~IViewSounds() = default;
};

} // namespace Views
