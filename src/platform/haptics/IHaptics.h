// The device's haptics: short impact vibrations in three strengths.
#pragma once

namespace platform {

enum class HapticImpact { Light, Medium, Heavy };

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void PlayImpact(HapticImpact impact) = 0;
};

} // namespace platform
