// What solitaire keeps in the saved game: the day's game (its items to find first, then the decoys, in the
// order that decides which side shows which item; its field; the items found; each tile's turns), when
// the next game may start (UTC ticks) and the game counters.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "mini-games/solitaire/SolitaireFieldData.h"
#include "mini-games/solitaire/SolitaireItemData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Solitaire::Data {

struct SolitaireStoredData {
    std::vector<SolitaireItemData> currentFieldItems;
    // Null while no game is open.
    std::shared_ptr<SolitaireFieldData> currentField;
    std::vector<Items::Data::ItemTypeAndLevel> itemsCollected;
    std::vector<int32_t> currentRotations;
    // Read at load; saving leaves it as it was loaded.
    bool isFirstTimeComplete = false;
    int64_t nextAvailableTime = 0;
    bool isGameInProgress = false;
    int32_t gamesPlayedCount = 0;
    int32_t totalMatchesCount = 0;

    template <class V> void Fields(V& v) {
        v("currentFieldItems", currentFieldItems);
        v("currentField", currentField);
        v("itemsCollected", itemsCollected);
        v("currentRotations", currentRotations);
        v("isFirstTimeComplete", isFirstTimeComplete);
        v("nextAvailableTime", nextAvailableTime);
        v("isGameInProgress", isGameInProgress);
        v("gamesPlayedCount", gamesPlayedCount);
        v("totalMatchesCount", totalMatchesCount);
    }
};

} // namespace Solitaire::Data
