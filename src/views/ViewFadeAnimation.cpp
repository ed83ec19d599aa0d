#include "views/ViewFadeAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace Views {

void ViewFadeAnimation::Validate() {
    canvasGroup = GetComponent<platform::ui::CanvasGroup>();
}

void ViewFadeAnimation::InitializeAnimation() {
    platform::ui::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        // Without its group the effect only waits its delay, so the panel still finishes its show or hide.
        platform::Log::Error("The fade effect of " + GetGameObject().Name() + " has no canvas group", this);
        return;
    }
    group->alpha = fadeFrom;
    AddTween(platform::tween::Tweens::Fade(*group, fadeTo, duration));
}

} // namespace Views
