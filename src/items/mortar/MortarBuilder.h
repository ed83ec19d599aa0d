// Builds the mortar's bubble and its throw-away question under the pop-ups canvas, and adds its logic to the
// board.
#pragma once

namespace platform {
class Scene;
}

namespace Items::Mortar {

void BuildMortar(platform::Scene& scene);

} // namespace Items::Mortar
