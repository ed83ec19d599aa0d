// Plays the two automatic vibrations, once a frame: first the medium impact when the switch went from off
// to on since the previous frame (the first frame only looks), then the light impact when the boards hold
// more item views than in the previous frame (a merge, two out and one in, plays nothing). Nothing is
// played while the switch is off.
#pragma once

#include "items/haptics/VibrationsFeature.h"

#include "framework/core/Logic.h"

#include <cstdint>

namespace Vibrations {

class VibrationsLogic : public framework::Logic<VibrationsFeature> {
protected:
    void Update() override;

private:
    void PlayLightImpact();
    void PlayMediumImpact();
    void PlayHeavyImpact();
    int32_t CurrentItemsCount() const;

    int32_t _itemsCountVibroPlayed = -1;
    bool _isActive = false;
    bool _isActiveInitialized = false;
};

} // namespace Vibrations
