// The solitaire game as the subscription reads it: games played, the free games, whether a game runs, when
// the next one may start (UTC ticks) and the request to start it. The mini-game itself fills these in and
// binds StartGameCallback; until it is in the scene the facade stands alone and starting does nothing.
#pragma once

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <functional>

namespace Solitaire {

struct SolitaireSettings {
    int32_t freeGamesCount = 0;
};

class SolitaireFeature : public framework::SingleBehaviour {
public:
    SolitaireSettings settings;
    int32_t gamesPlayedCount = 0;
    bool isGameInProgress = false;
    int64_t NextAvailableTime = 0;

    std::function<void()> StartGameCallback;
    void StartGame() {
        if (StartGameCallback)
            StartGameCallback();
    }
};

} // namespace Solitaire
