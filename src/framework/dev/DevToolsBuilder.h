// Builds the developer tools' object in a scene: the developer-mode switch with its authored settings
// (data/settings/DevSettings.json), the console switch, the frame-rate display and the profiling dump.
#pragma once

namespace platform {
class Scene;
}

namespace framework {

void BuildDevObjects(platform::Scene& scene);

} // namespace framework
