/*
 * Lines children up along one main axis, with one routine serving rows and columns by swapping
 * which component is main and which is cross. Sizes are settled first, then the room left over
 * along the main axis is shared out as slots or used to align the whole line, and last each child
 * is placed.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform::ui {

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const std::vector<GameObject*>& children = LayoutChildren();
    if (children.empty())
        return;
    const int main = _vertical ? 1 : 0;
    const int cross = 1 - main;
    auto along = [](Vector2 v, int axis) { return axis == 0 ? v.x : v.y; };
    auto make = [main](float mainValue, float crossValue) {
        return main == 0 ? Vector2{mainValue, crossValue} : Vector2{crossValue, mainValue};
    };
    const bool controlMain = _vertical ? childControlHeight : childControlWidth;
    const bool controlCross = _vertical ? childControlWidth : childControlHeight;
    const bool expandMain = _vertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = _vertical ? childForceExpandWidth : childForceExpandHeight;

    const Vector2 own = OwnSize();
    const Vector2 padStart{padding.left, padding.top};
    const Vector2 inner = own - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    const Vector2 align = AnchorFraction(childAlignment);
    const float n = static_cast<float>(children.size());
    const float spacingTotal = spacing * (n - 1);

    std::vector<Vector2>& sizes = _sizes;
    sizes.clear();
    for (GameObject* child : children)
        sizes.push_back(RectTransform::RectSize(*child));
    if (controlMain && expandMain) {
        // Room 320 with 3 children and spacing 10 gives (320 - 20) / 3 = 100 each; spacing wider
        // than the room gives 0, not a negative size.
        const float each = std::max(0.0f, (along(inner, main) - spacingTotal) / n);
        for (auto& s : sizes)
            s = make(each, along(s, cross));
    }
    float total = spacingTotal;
    for (const auto& s : sizes)
        total += along(s, main);
    const float surplus = along(inner, main) - total;
    // The surplus goes either into slots or into the starting offset, never both. When it is
    // negative no slots widen, and the line overhangs as the alignment directs.
    const float slotExtra = (!controlMain && expandMain && surplus > 0) ? surplus / n : 0;
    float position = along(padStart, main) + (slotExtra > 0 ? 0 : surplus * along(align, main));

    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        if (controlCross && expandCross)
            size = make(along(size, main), along(inner, cross));
        // Two children of 50 in a room of 140 without spacing leave 40, so 20 per slot; centred,
        // they start at 10 and 80.
        const float mainAt = position + slotExtra * along(align, main);
        const float crossAt = along(padStart, cross) + (along(inner, cross) - along(size, cross)) * along(align, cross);
        PlaceChild(*children[i], make(mainAt, crossAt), size);
        // Steps past the whole slot, not just the child, so the alignment inside one slot does not
        // shift the next.
        position += along(size, main) + slotExtra + spacing;
    }
}

} // namespace platform::ui
