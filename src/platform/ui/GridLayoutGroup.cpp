/*
 * Lays the active children out in cells of one size. The constraint first settles how many columns
 * and rows there are, the alignment then places the block of used cells in the padded rectangle,
 * and each child's index gives its cell.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void GridLayoutGroup::SetLayout() {
    const std::vector<GameObject*>& children = LayoutChildren();
    if (children.empty())
        return;
    const int n = static_cast<int>(children.size());
    const Vector2 inner = OwnSize() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    auto fitting = [](float room, float cell, float gap) {
        // n cells take n * cell + (n - 1) * gap, so one gap is added to the room: room 320, cell
        // 100 and gap 10 give 330 / 110 = 3. The small addition keeps an exact fit from rounding
        // down, and at least 1 keeps the later divisions off zero.
        return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    const int count = std::max(1, constraintCount);
    int columns = 1, rows = 1;
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        columns = count;
        // Division rounded up: 7 children in 3 columns need 9 / 3 = 3 rows.
        rows = (n + columns - 1) / columns;
        break;
    case GridConstraint::FixedRowCount:
        rows = count;
        columns = (n + rows - 1) / rows;
        break;
    case GridConstraint::Flexible:
        if (startAxis == Axis::Horizontal) {
            columns = fitting(inner.x, cellSize.x, spacing.x);
            rows = (n + columns - 1) / columns;
        } else {
            rows = fitting(inner.y, cellSize.y, spacing.y);
            columns = (n + rows - 1) / rows;
        }
        break;
    }
    // Only the cells in use count for the block that the alignment places.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, n) : columns;
    const int usedRows = startAxis == Axis::Horizontal ? rows : std::min(rows, n);
    const Vector2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                        usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    // A block larger than the room makes the difference negative, so it overhangs on the sides the
    // alignment leaves free.
    const Vector2 origin = Vector2{padding.left, padding.top} + (inner - block).Scale(AnchorFraction(childAlignment));
    for (int i = 0; i < n; ++i) {
        const int column = startAxis == Axis::Horizontal ? i % columns : i / rows;
        const int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        const Vector2 at = origin + Vector2{column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)};
        PlaceChild(*children[static_cast<size_t>(i)], at, cellSize);
    }
}

} // namespace platform::ui
