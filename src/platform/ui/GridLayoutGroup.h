// A layout group that places children in cells of one size, row by row (startAxis Horizontal) or column
// by column, with as many columns (or rows) as fit, or a fixed count of columns or rows. The block of
// cells is placed in the padded rectangle by the child alignment.
#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Axis startAxis = Axis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
};

} // namespace platform::ui
