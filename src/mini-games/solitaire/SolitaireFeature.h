// The solitaire game as the subscription and its tutorial read it: games played, the free games, whether a
// game runs, when the next one may start (UTC ticks) and the request to start it; the board's scene
// references, its events (a board generated, a tile turned) and which tiles can show an item and whether one
// shows it. The mini-game itself fills these in and binds the callbacks; until it is in the scene the facade
// stands alone: starting does nothing and no tile matches.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "mini-games/solitaire/SolitaireCellRefs.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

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

    platform::Ref<Refs::SolitaireFieldRefs> field;
    framework::Event<> OnFieldGenerated;
    framework::Event<Refs::SolitaireCellRefs*> OnCellRotated;

    std::function<void()> StartGameCallback;
    std::function<std::vector<Refs::SolitaireCellRefs*>(Items::Data::ItemTypeAndLevel)> GetMatchingCellsCallback;
    std::function<bool(const Refs::SolitaireCellRefs&, Items::Data::ItemTypeAndLevel)> IsCellRotationCorrectCallback;

    // The tiles that can show the item, in board order.
    std::vector<Refs::SolitaireCellRefs*> GetMatchingCells(Items::Data::ItemTypeAndLevel item) const {
        return GetMatchingCellsCallback ? GetMatchingCellsCallback(item) : std::vector<Refs::SolitaireCellRefs*>{};
    }
    // The tile is turned so that it shows the item.
    bool IsCellRotationCorrect(const Refs::SolitaireCellRefs& cell, Items::Data::ItemTypeAndLevel item) const {
        return IsCellRotationCorrectCallback && IsCellRotationCorrectCallback(cell, item);
    }
    void StartGame() {
        if (StartGameCallback)
            StartGameCallback();
    }
};

} // namespace Solitaire
