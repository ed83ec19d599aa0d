// Builds the player's resources into the "Game" scene: the shop's wallet, the energy meter, the golden
// tools and the collect effects, on a root "Resources", with their settings read from data/. It takes the
// top bar's coin, emerald and energy counters over from the board's stand-in, so it is built after the board.
#pragma once

namespace platform {
class Scene;
}

namespace Resources {

void BuildResources(platform::Scene& scene);

} // namespace Resources
