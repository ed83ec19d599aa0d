// Builds the Christmas event into the game scene: its facade with the packaged settings, its logics, and its
// screen over the board (the back button, the stars counter, the task list and its button). Needs the board.
#pragma once

namespace platform {
class Scene;
}

namespace Xmas {

void BuildXmas(platform::Scene& scene);

} // namespace Xmas
