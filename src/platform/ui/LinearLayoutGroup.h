// Layout groups that line children up in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup)
// with spacing between them. Along an axis the group controls a child's size when childControl... is set:
// with childForceExpand... it then gives every child an equal share of the room, otherwise children keep
// their own size. Expanding without control widens the children's slots and places each child in its slot
// by the alignment.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"

#include <vector>

namespace platform::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
    std::vector<Vector2> _sizes; // the children's sizes, kept so a steady pass allocates nothing
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace platform::ui
