#include "views/ViewRefs.h"

namespace Views {

std::vector<IViewPanel*> ViewRefs::Panels() const {
    std::vector<IViewPanel*> panels;
    for (const auto& view : views)
        if (auto* panel = dynamic_cast<IViewPanel*>(view.Get()))
            panels.push_back(panel);
    return panels;
}

IViewPanel* ViewRefs::FirstPanel() const {
    for (const auto& view : views)
        if (auto* panel = dynamic_cast<IViewPanel*>(view.Get()))
            return panel;
    return nullptr;
}

} // namespace Views
