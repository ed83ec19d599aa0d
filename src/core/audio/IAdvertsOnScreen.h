// What the audio hears of the advertisements (implemented by the ads' facade, found by injection): that one
// came on screen or failed to (true or false), and that one ended, watched whole or not.
#pragma once

#include "framework/Event.h"

namespace Audio {

class IAdvertsOnScreen {
public:
    virtual framework::Event<bool>& AdDisplayed() = 0;
    virtual framework::Event<bool>& AdWatched() = 0;

protected:
    ~IAdvertsOnScreen() = default;
};

} // namespace Audio
