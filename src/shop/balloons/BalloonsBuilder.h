// The balloons of the game scene: the pool of balloon slots over the main board, the item balloon's purchase
// window, the pool's logics, the item balloon and, when the adverts are in the scene, the energy balloon.
#pragma once

namespace platform {
class Scene;
}

namespace Balloons {

void BuildBalloons(platform::Scene& scene);

} // namespace Balloons
