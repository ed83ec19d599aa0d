// A panel effect that fades the panel's canvas group from one alpha to another.
#pragma once

#include "views/ViewAnimationBase.h"

#include "platform/core/Object.h"

namespace platform::ui {
class CanvasGroup;
}

namespace Views {

class ViewFadeAnimation : public ViewAnimationBase {
public:
    float fadeFrom = 0;
    float fadeTo = 1;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;

    // Takes the canvas group of the effect's own object.
    void Validate();

protected:
    void InitializeAnimation() override;
};

} // namespace Views
