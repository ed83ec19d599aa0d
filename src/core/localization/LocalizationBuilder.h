// Creates the localisation objects in the game scene: the facade with its packaged settings and term
// tables, the logic that applies languages, the save logic and the console command.
#pragma once

namespace platform {
class Scene;
}

namespace Localization {

void BuildLocalization(platform::Scene& scene);

} // namespace Localization
