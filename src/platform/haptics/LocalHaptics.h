// Haptics on a machine that cannot vibrate: every impact asked for is recorded, in order, so tests and
// headless runs can see what the game played; nothing is felt.
#pragma once

#include "platform/haptics/IHaptics.h"

#include <vector>

namespace platform {

class LocalHaptics final : public IHaptics {
public:
    void PlayImpact(HapticImpact impact) override;

    const std::vector<HapticImpact>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

private:
    std::vector<HapticImpact> _played;
};

} // namespace platform
