/*
 * Splits a rectangle around a hole into boxes that do not overlap, after clipping the hole to the
 * area.
 */
#include "platform/ui/Mask.h"

#include <algorithm>

namespace platform::ui {

std::vector<Rect> Mask::Outside(const Rect& area, const Rect& hole) {
    const float ax1 = area.x + area.width, ay1 = area.y + area.height;
    const float hx0 = std::max(area.x, hole.x), hy0 = std::max(area.y, hole.y);
    const float hx1 = std::min(ax1, hole.x + hole.width), hy1 = std::min(ay1, hole.y + hole.height);
    // A hole that only touches an edge counts as no overlap.
    if (hx1 <= hx0 || hy1 <= hy0)
        return area.width > 0 && area.height > 0 ? std::vector<Rect>{area} : std::vector<Rect>{};
    std::vector<Rect> pieces;
    const auto add = [&](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0)
            pieces.push_back({x0, y0, x1 - x0, y1 - y0});
    };
    // A 40 by 40 hole at (20, 20) in a 100 by 100 area gives 100x20, 100x40, 20x40 and 40x40.
    add(area.x, area.y, ax1, hy0); // above, the area's full width
    add(area.x, hy1, ax1, ay1);    // below
    add(area.x, hy0, hx0, hy1);    // left, between the two
    add(hx1, hy0, ax1, hy1);       // right
    return pieces;
}

} // namespace platform::ui
