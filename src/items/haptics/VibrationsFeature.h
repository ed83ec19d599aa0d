// Haptic feedback: a light impact whenever the boards hold more items than a frame before, and a medium
// impact when the player switches haptics on. The player's switch is `isActive` (the settings window flips
// it; it is kept in the saved game). A feature of the lighter pattern: its logics are listed on it and run
// on the engine's own frame callback. The device's haptics come in through `haptics`; without a device
// nothing is played.
#pragma once

#include "framework/core/Feature.h"
#include "platform/core/Object.h"

#include <memory>

namespace platform {
class IHaptics;
}

namespace Items::Logic {
class ItemsFeature;
}

namespace SaveAndLoadData {
class SaveAndLoadDataFeature;
}

namespace Vibrations {

class VibrationsFeature : public framework::Feature {
public:
    // The board facade whose item views are counted.
    platform::Ref<Items::Logic::ItemsFeature> items;
    platform::Ref<SaveAndLoadData::SaveAndLoadDataFeature> saveAndLoad;
    // Haptics switched on; this value applies until a saved game is loaded.
    bool isActive = true;
    // The device.
    std::shared_ptr<platform::IHaptics> haptics;
};

} // namespace Vibrations
