// Creates the merge board in the game scene: the board's facade with its packaged settings and its logics,
// the view templates of the item pools, and the board screen (the top bar with the player's level and
// resources, and per active board its cells in their layers with the item layers between them; the main
// board is shown, the others wait hidden for their events).
//
// Cells are laid out so that grid row 0 is the bottom row on screen: the grid numbers cell children row by
// row from the first, and start layouts, written top row first, count rows from the bottom.
#pragma once

#include <vector>

namespace platform {
class Scene;
}

namespace Items {

namespace Settings {
struct ItemsSettings;
}
namespace Refs {
class CellRefs;
}

// With the packaged settings.
void BuildBoard(platform::Scene& scene);
// With the given settings, which set the boards and their size.
void BuildBoard(platform::Scene& scene, Settings::ItemsSettings settings);

// The cells of every board of the scene, board after board, each in grid order, inactive boards' too: for
// builders that dress every cell. Read from the board's cell layers (a walk over the whole scene, which
// finds the same cells in the same order, is taken only for a scene whose board was built otherwise).
std::vector<Refs::CellRefs*> BoardCells(platform::Scene& scene);

} // namespace Items
