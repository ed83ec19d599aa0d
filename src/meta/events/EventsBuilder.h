// Builds the story's objects in the game scene: the facade with the packaged script and its logics.
#pragma once

namespace platform {
class Scene;
}

namespace Events {

void BuildEvents(platform::Scene& scene);

} // namespace Events
