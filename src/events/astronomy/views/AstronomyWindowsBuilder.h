// The astronomy event's windows in the game's look, on the pop-ups canvas: the tasks window (tasks page and
// collections page), the upgrades window (one card per generator type) and the pop-up of a completed upgrade.
#pragma once

namespace platform {
class Scene;
}

namespace Astronomy {
class AstronomyFeature;
}

namespace Astronomy::Views {

void BuildTasksWindow(platform::Scene& scene, AstronomyFeature& astronomy);
void BuildUpgradesWindow(platform::Scene& scene, AstronomyFeature& astronomy);
void BuildUpgradeSuccessPopup(platform::Scene& scene, AstronomyFeature& astronomy);

} // namespace Astronomy::Views
