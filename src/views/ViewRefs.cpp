/*
 * Reads a screen's panel list past references that lead to no panel: Panels leaves them out, and
 * FirstPanel returns null when none is left.
 */
#include "views/ViewRefs.h"

namespace Views {

std::vector<View*> ViewRefs::Panels() const {
    std::vector<View*> panels;
    for (const auto& view : views)
        if (View* panel = view.Get())
            panels.push_back(panel);
    return panels;
}

View* ViewRefs::FirstPanel() const {
    for (const auto& view : views)
        if (View* panel = view.Get())
            return panel;
    return nullptr;
}

} // namespace Views
