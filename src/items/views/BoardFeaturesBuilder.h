// Adds the board's features to the board that BuildBoard created in the game scene: cell selection and
// double taps, generators with their cooldowns, the reward chest with its button, the cooldown skip
// pop-up and the accelerator's time-skip effect. Call it after BuildBoard.
#pragma once

namespace platform {
class Scene;
}

namespace Items {

void BuildBoardFeatures(platform::Scene& scene);

} // namespace Items
