/*
 * Sets the alpha hit threshold of the Image beside it on waking; without an Image it does nothing.
 */
#include "views/components/CutAlpha.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Common {

void CutAlpha::Awake() {
    if (auto* image = GetComponent<platform::ui::Image>())
        image->alphaHitTestMinimumThreshold = HitThreshold;
}

} // namespace Common
