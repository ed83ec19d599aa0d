// Builds the renovation room's state objects in the game scene: the facade with its packaged timings and
// the world registry, its rules and its save component.
#pragma once

namespace platform {
class Scene;
}

namespace Room {

void BuildRoom(platform::Scene& scene);

} // namespace Room
