// Lets touches through the more-than-half transparent pixels of the image on its object (round buttons,
// item pictures with empty corners).
#pragma once

#include "platform/core/Component.h"

namespace Common {

class CutAlpha : public platform::Component {
public:
    static constexpr float HitThreshold = 0.5f;

protected:
    void Awake() override;
};

} // namespace Common
