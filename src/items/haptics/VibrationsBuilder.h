// Creates the haptics feature in the game scene over the device's haptics (on this machine the recording
// stand-in), wired to the board and the save facade. Build it after both.
#pragma once

#include <memory>

namespace platform {
class IHaptics;
class Scene;
} // namespace platform

namespace Vibrations {

// With the recording stand-in of the device.
void BuildVibrations(platform::Scene& scene);
void BuildVibrations(platform::Scene& scene, std::shared_ptr<platform::IHaptics> haptics);

} // namespace Vibrations
