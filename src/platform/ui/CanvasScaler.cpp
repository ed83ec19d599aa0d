#include "platform/ui/CanvasScaler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float CanvasScaler::ScaleFactor() const {
    const Vector2 screen = Screen::Of(GetEngine()).Size();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace platform::ui
