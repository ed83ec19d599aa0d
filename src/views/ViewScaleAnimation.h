// A panel effect that scales the panel's object from one scale to another.
#pragma once

#include "views/ViewAnimationBase.h"

#include "platform/core/Math.h"

namespace Views {

class ViewScaleAnimation : public ViewAnimationBase {
public:
    platform::Vector2 scaleFrom{0, 0};
    platform::Vector2 scaleTo{1, 1};

protected:
    void InitializeAnimation() override;
};

} // namespace Views
