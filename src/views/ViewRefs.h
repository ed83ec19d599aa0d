// The scene record of one screen: its id, its panels (the first panel's state stands for the screen's), its
// open and close buttons, its own scheduling settings and the request flag `isActive` that buttons, the
// screen manager and some features write. One per screen, on the scene or in a screen's template.
#pragma once

#include "views/EnumView.h"
#include "views/View.h"
#include "views/ViewSettings.h"

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::ui {
class Button;
}

namespace Views {

class ViewRefs : public platform::Component {
public:
    Data::EnumView type = Data::EnumView::None;
    std::vector<platform::Ref<View>> views;
    std::vector<platform::Ref<platform::ui::Button>> openBtns;
    std::vector<platform::Ref<platform::ui::Button>> closeBtns;
    // An authored record always has settings; the views settings asset stands in for missing ones.
    std::optional<Data::ViewSettings> settings;
    // Its close buttons close the screen through the manager at once instead of only clearing the flag.
    bool isDirectClose = false;
    // The request flag: the screen should be shown.
    bool isActive = false;
    // Device-local ticks of the manager's last change of the screen's active state.
    int64_t isActiveChangedTime = 0;

    // The live panels, in order.
    std::vector<View*> Panels() const;
    bool HasPanels() const { return FirstPanel() != nullptr; }
    View* FirstPanel() const;
};

} // namespace Views
