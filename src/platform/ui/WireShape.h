// Outlines drawn as thin lines, for developer aids: a list of polylines in the object's own coordinates
// (reference pixels, centred on the object's pivot), each closed or open, in the graphic's colour. It never
// takes the pointer.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace platform::ui {

struct WireLine {
    std::vector<Vector2> points;
    bool closed = true;
};

class WireShape : public Graphic {
public:
    WireShape() { raycastTarget = false; }

    std::vector<WireLine> lines;

    // An outline of a rectangle of that size centred at the point.
    static WireLine Box(Vector2 centre, Vector2 size);
    // An outline of a circle, a polygon of `segments` sides.
    static WireLine Circle(Vector2 centre, float radius, int segments = 24);
};

} // namespace platform::ui
