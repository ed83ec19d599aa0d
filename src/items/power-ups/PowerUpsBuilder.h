// The power-ups' widgets on the board: the timer each cell shows above a selected infinite-energy item.
#pragma once

namespace platform {
class Scene;
}

namespace Items::PowerUps {

// Gives every cell of the scene its power-up timer (hidden).
void BuildBoosterTimers(platform::Scene& scene);

} // namespace Items::PowerUps
