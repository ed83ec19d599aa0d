// Builds the level-up window (its screen under the pop-ups, the progress, reward and visitor slots and
// its two closing buttons) and its logic beside the experience facade.
#pragma once

namespace platform {
class Scene;
}

namespace Experience {

void BuildPlayerLevelUpView(platform::Scene& scene);

} // namespace Experience
