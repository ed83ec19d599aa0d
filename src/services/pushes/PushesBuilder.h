// Builds the pushes' facade, its starter-pack logic and its save.
#pragma once

namespace platform {
class Scene;
}

namespace Pushes {

void BuildPushes(platform::Scene& scene);

} // namespace Pushes
