// A shine sweeping across the image on the same object: 5 seconds after the component is enabled, and
// every 5 seconds from then on, the band of the image's material ("_ShineLocation") runs from 0 to 1
// in 3 seconds. An image without a material is given its own when the component wakes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform::ui {
class Image;
}

namespace Common {

class ShineComponent : public platform::Component {
public:
    static constexpr float PauseSeconds = 5;
    static constexpr float SweepSeconds = 3;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Routine Shine();
    void Sweep();

    platform::ui::Image* _image = nullptr;
};

} // namespace Common
