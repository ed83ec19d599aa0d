// Creates the inventory in the game scene: its facade with the packaged settings and its logics, the
// inventory button at the bottom of the board screen (its drop zone is the button itself), and the window
// on the pop-ups canvas with its scrolling cells, made from one cell template, the event cells' block and the
// golden tools' row (pictures from the tools' packaged settings).
// Build it after the board and the screens.
#pragma once

namespace platform {
class Scene;
}

namespace Storage {

void BuildStorage(platform::Scene& scene);

} // namespace Storage
