// The developer command "stars": adds stars to the reward ladder of the event whose board is shown, capped
// so that the event holds at most one star short of twice its next step's cost. It grants progress, so it
// works only in developer mode. The component registers the command when it wakes and removes it when
// destroyed.
#pragma once

#include "events/game-events/GameEventsFeature.h"

#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/dev/DevFeature.h"

#include <string>

namespace GameEvents {

class GameEventsConsoleLogic : public framework::SingleBehaviour {
public:
    static constexpr const char* StarsCommand = "stars";
    static constexpr const char* NoMoreStarsRequired = "No more stars required";

    std::string AddStars(const std::string& text);
    // The command's rule on a given event (none: no event on the shown board).
    static std::string AddStars(IGameEvent* gameEvent, int64_t delta);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<GameEventsFeature> _gameEvents{this};
    framework::Inject<framework::DevFeature> _dev{this};
    bool _registered = false;
};

} // namespace GameEvents
