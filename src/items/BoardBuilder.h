// Creates the merge board in the game scene: the board's facade with its packaged settings and its logics,
// the view templates of the item pools, and the board screen (the top bar with the player's level and
// resources, and per active board its cells in their layers with the item layers between them; the main
// board is shown, the others wait hidden for their events).
//
// Cells are laid out so that grid row 0 is the bottom row on screen: the grid numbers cell children row by
// row from the first, and start layouts, written top row first, count rows from the bottom.
#pragma once

namespace platform {
class Scene;
}

namespace Items {

namespace Settings {
struct ItemsSettings;
}

// With the packaged settings.
void BuildBoard(platform::Scene& scene);
// With the given settings, which set the boards and their size.
void BuildBoard(platform::Scene& scene, Settings::ItemsSettings settings);

} // namespace Items
