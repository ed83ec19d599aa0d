// Builds the settings window, its language screen and the gear button that opens it from the board's top bar.
#pragma once

namespace platform {
class Scene;
}

namespace SettingsView {

void BuildSettingsView(platform::Scene& scene);

} // namespace SettingsView
