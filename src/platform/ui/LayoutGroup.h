// The base of layout groups: arranges the object's active children inside its rectangle less the padding,
// placed by childAlignment. A group sets each child's anchors to its top left, its size and its position.
// The canvas pass (Canvas::ForceUpdateCanvases) lays out every active group each frame, parents first;
// ForceRebuild does it at once for one group and the groups below it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace platform::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void ForceRebuild();
    // Arranges this group's own children.
    virtual void SetLayout() = 0;

protected:
    // Joins the canvas pass when it wakes and leaves it when destroyed; a subclass that overrides these calls
    // them.
    void Awake() override;
    void OnDestroy() override;
    // The active children, in a list the group keeps, so a steady pass allocates nothing.
    const std::vector<GameObject*>& LayoutChildren() const;
    Vector2 OwnSize() const;
    // Top-left corner and size of the child in this group's rectangle, measured from its top left.
    static void PlaceChild(GameObject& child, Vector2 topLeft, Vector2 size);

private:
    mutable std::vector<GameObject*> _layoutChildren;
};

} // namespace platform::ui
