// Builds the astronomy event into the game scene: its facade with the packaged settings, its logics, its
// screen over the board (the band with the back and upgrades buttons, and under the board the observatory
// room, the tasks button and the ladder bar) and its three windows. Needs the board, the registry and the
// collections window.
#pragma once

namespace platform {
class Scene;
}

namespace Astronomy {

void BuildAstronomy(platform::Scene& scene);

} // namespace Astronomy
