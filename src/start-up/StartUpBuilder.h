// The start-up pop-up queue's object in the "Game" scene.
#pragma once

namespace platform {
class Scene;
}

namespace Views {

void BuildStartUpQueue(platform::Scene& scene);

} // namespace Views
