/*
 * Sets the starting scale at once and registers a single tween to the final one, independent of
 * the time scale.
 */
#include "views/ViewScaleAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Views {

void ViewScaleAnimation::InitializeAnimation() {
    GetTransform().localScale = scaleFrom;
    AddTween(platform::tween::Tweens::Scale(GetGameObject(), scaleTo, duration).SetUpdate(true));
}

} // namespace Views
