// A new solitaire game from the settings: the first game (a variant by player level and the first-game field
// with as many ids to find) or a later one (a field group by weight, a field of it, one item to find per slot
// among the candidates open at the player's level), then one decoy per decoy group and, for short lists, the
// extra decoys. No item is drawn twice: a slot skips the items already drawn, and a decoy is never an item
// already in the list. Draws come from the shared random source (Helpers::RandomHelper).
#pragma once

#include "mini-games/solitaire/SolitaireFieldData.h"
#include "mini-games/solitaire/SolitaireItemData.h"
#include "mini-games/solitaire/SolitaireSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Solitaire {

struct SolitaireGeneratedGame {
    std::shared_ptr<Data::SolitaireFieldData> field;
    std::vector<Data::SolitaireItemData> items;
    // Set when no game could be made; field and items are then empty.
    std::string error;
};

// Whether an item may be found at the player's level (the catalogue knows its type and opens it by then).
using SolitaireItemAvailable = std::function<bool(Items::Data::ItemTypeAndLevel)>;

SolitaireGeneratedGame GenerateSolitaireGame(const SolitaireSettings& settings, int32_t gamesPlayedCount,
                                             int32_t playerLevel, const SolitaireItemAvailable& isAvailable);

} // namespace Solitaire
