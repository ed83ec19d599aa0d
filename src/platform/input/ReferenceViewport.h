// Where the reference resolution (portrait 1080 x 1920) lands in a window of any size: the largest
// picture of that aspect that fits the drawable area, centred, with bars on the two sides that are left
// over. The window front end draws through it and turns pointer positions back through it, so a click
// lands on what was drawn under it, for any window size and on high-density displays (where the drawable
// area has more pixels than the window has points).
#pragma once

#include "platform/core/Math.h"

namespace platform::input {

struct ReferenceViewport {
    // Drawable pixels per reference unit.
    float scale = 1;
    // The picture's top-left corner, in reference units from the drawable area's corner (the form the
    // renderer's viewport takes when it is scaled).
    int offsetX = 0;
    int offsetY = 0;
    // The window's size in points and its drawable area in pixels.
    Vector2 windowSize{1080, 1920};
    Vector2 drawableSize{1080, 1920};

    // The fit for a window; a size below one point or pixel is taken as one.
    static ReferenceViewport Fit(Vector2 windowSize, Vector2 drawableSize, Vector2 reference = {1080, 1920});
    // A pointer position in window points, in reference units (outside 0..reference on the bars).
    Vector2 ToReference(Vector2 windowPoint) const;
    // A reference position, in window points.
    Vector2 ToWindow(Vector2 referencePoint) const;
};

} // namespace platform::input
