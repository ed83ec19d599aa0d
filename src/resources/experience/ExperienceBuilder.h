// Creates the experience feature in the game scene: the facade with its packaged settings and the start
// level, its core logic, its save logic and its developer commands.
#pragma once

namespace platform {
class Scene;
}

namespace Experience {

void BuildExperience(platform::Scene& scene);

} // namespace Experience
