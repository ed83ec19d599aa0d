/*
 * Compares the screen's aspect ratio with the last one seen and rewrites the canvas scalers only
 * when it differs.
 */
#include "items/logic/CanvasScalerLogic.h"

#include "items/logic/ItemsFeature.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"

namespace Items::Logic {

void CanvasScalerLogic::OnUpdate() {
    if (!_items)
        return;
    const platform::ui::Screen& screen = platform::ui::Screen::Of(GetEngine());
    const float aspectRatio = screen.Width() / screen.Height();
    if (aspectRatio == _lastAspectRatio)
        return;
    _lastAspectRatio = aspectRatio;
    // A 1080 by 1920 screen gives 0.5625 and matches the width (0); a 768 by 1024 one gives 0.75
    // and matches the height (1).
    const float match = aspectRatio > WideAspectRatio ? 1.0f : 0.0f;
    for (const auto& scaler : _items->canvasScalers)
        if (scaler)
            scaler->matchWidthOrHeight = match;
}

} // namespace Items::Logic
