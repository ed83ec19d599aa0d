// The check of the solitaire's settings when they are read: what a game could not be made or shown with.
// Every field needs four side ids per tile, starting turns 0 to 3, each id on exactly two sides and every id
// to find among them; all fields share one tile count (the board's grid is built once); the group weights are
// whole percentages adding up to 100, one per field group; no group and no slot is empty; every first-game
// variant has a first-game field with as many ids to find as it has items.
#pragma once

#include "mini-games/solitaire/SolitaireSettings.h"

#include <string>

namespace Solitaire {

// Empty when the settings are usable, else the first problem found.
std::string CheckSolitaireField(const Data::SolitaireFieldData& field);
std::string CheckSolitaireSettings(const SolitaireSettings& settings);

} // namespace Solitaire
