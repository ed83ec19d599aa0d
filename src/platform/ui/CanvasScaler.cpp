/*
 * Computes a canvas's scale from the screen and the reference resolution, keeping the result until
 * one of its inputs changes, and registers itself with the canvas on its object.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float CanvasScaler::ScaleFactor() const {
    const Vector2 screen = Screen::Of(GetEngine()).Size();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    // Asked for every root canvas each frame; worked out again only when what it is made from changed.
    if (_known && screen == _screen && referenceResolution == _reference && matchWidthOrHeight == _match)
        return _factor;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1080 x 1920 reference and a 2160 x 1920 screen the logarithms are 1 and 0; match 0.5
    // gives 0.5, and the factor is 2^0.5, about 1.41.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    _factor = std::exp2(logWidth + (logHeight - logWidth) * match);
    _screen = screen;
    _reference = referenceResolution;
    _match = matchWidthOrHeight;
    _known = true;
    return _factor;
}

void CanvasScaler::Awake() {
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->_scaler = this;
}

void CanvasScaler::OnDestroy() {
    // Another scaler may have taken the place since, and its entry must stay.
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->_scaler.Get() == this)
        canvas->_scaler = nullptr;
}

} // namespace platform::ui
