// Builds the metal generator's bubble and question under the pop-ups canvas and adds its logic to the board.
#pragma once

namespace platform {
class Scene;
}

namespace Items::Metal {

void BuildMetal(platform::Scene& scene);

} // namespace Items::Metal
