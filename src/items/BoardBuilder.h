// Creates the merge board in the game scene: the board's facade with its packaged settings and its logics,
// the view templates of the item pools, and the board screen (the top bar with the player's level and
// resources, the main board's cells in their layers, and the item layers between them).
//
// Cells are laid out so that grid row 0 is the bottom row on screen: the grid numbers cell children row by
// row from the first, and start layouts, written top row first, count rows from the bottom.
#pragma once

namespace platform {
class Scene;
}

namespace Items {

void BuildBoard(platform::Scene& scene);

} // namespace Items
