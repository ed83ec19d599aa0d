/*
 * Builds the point lists of closed outlines; the first point is not repeated at the end, as the
 * closed flag stands for the last side.
 */
#include "platform/ui/WireShape.h"

#include <cmath>

namespace platform::ui {

WireLine WireShape::Box(Vector2 centre, Vector2 size) {
    const Vector2 half = size * 0.5f;
    return {{{centre.x - half.x, centre.y - half.y},
             {centre.x + half.x, centre.y - half.y},
             {centre.x + half.x, centre.y + half.y},
             {centre.x - half.x, centre.y + half.y}},
            true};
}

WireLine WireShape::Circle(Vector2 centre, float radius, int segments) {
    WireLine line;
    // Fewer than 3 sides would enclose nothing, so 0 or a negative count gives a triangle. With 4,
    // the points lie at 0, 90, 180 and 270 degrees.
    const int sides = segments < 3 ? 3 : segments;
    for (int i = 0; i < sides; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        line.points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return line;
}

} // namespace platform::ui
