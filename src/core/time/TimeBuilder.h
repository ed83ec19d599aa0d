// Creates the game clock's objects in the game scene: the clock, its day-change logic and its save logic.
#pragma once

namespace platform {
class Scene;
}

namespace Time {

void BuildTimeObjects(platform::Scene& scene);

} // namespace Time
