// Builds the game events' registry, reward ladder and developer command on a root "GameEvents". The events
// themselves are built by their own features, before this, so that the registry finds them.
#pragma once

namespace platform {
class Scene;
}

namespace GameEvents {

void BuildGameEvents(platform::Scene& scene);

} // namespace GameEvents
