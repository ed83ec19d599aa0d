// What the entry point asks of the advertising (implemented by its facade, found by injection): the ad
// mediation service the game's ads run on, so that the entry point can give it the player's age flag
// once its SDK has started.
#pragma once

namespace platform {
class IAdService;
}

namespace Core {

class IAdServiceProvider {
public:
    // The service the game's ads use; none when there is none.
    virtual platform::IAdService* AdService() = 0;

protected:
    ~IAdServiceProvider() = default;
};

} // namespace Core
