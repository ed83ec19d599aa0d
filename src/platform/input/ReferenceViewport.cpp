/*
 * Fit computes one scale and a centring offset; ToReference and ToWindow apply them in opposite
 * orders, passing through drawable pixels.
 */
#include "platform/input/ReferenceViewport.h"

#include <algorithm>
#include <cmath>

namespace platform::input {

ReferenceViewport ReferenceViewport::Fit(Vector2 windowSize, Vector2 drawableSize, Vector2 reference) {
    ReferenceViewport v;
    v.windowSize = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
    v.drawableSize = {std::max(drawableSize.x, 1.0f), std::max(drawableSize.y, 1.0f)};
    // The smaller ratio keeps both sides inside. A 2000 x 1920 drawable gives scale 1 and offsetX
    // (2000 - 1080) / 2 = 460.
    v.scale = std::min(v.drawableSize.x / reference.x, v.drawableSize.y / reference.y);
    // Whole reference units, rounded down, as the renderer's viewport holds them.
    v.offsetX = static_cast<int>(std::floor((v.drawableSize.x / v.scale - reference.x) / 2));
    v.offsetY = static_cast<int>(std::floor((v.drawableSize.y / v.scale - reference.y) / 2));
    return v;
}

Vector2 ReferenceViewport::ToReference(Vector2 windowPoint) const {
    // Points become pixels first, since scale counts pixels. If that drawable belongs to a 1000 x
    // 960 window, point (500, 480) is pixel (1000, 960) and reference (540, 960), the centre.
    const float pixelX = windowPoint.x * drawableSize.x / windowSize.x;
    const float pixelY = windowPoint.y * drawableSize.y / windowSize.y;
    return {pixelX / scale - offsetX, pixelY / scale - offsetY};
}

Vector2 ReferenceViewport::ToWindow(Vector2 referencePoint) const {
    const float pixelX = (referencePoint.x + offsetX) * scale;
    const float pixelY = (referencePoint.y + offsetY) * scale;
    return {pixelX * windowSize.x / drawableSize.x, pixelY * windowSize.y / drawableSize.y};
}

} // namespace platform::input
