// A panel without entrance or exit effects: Show activates its object and the panel is Visible at once, Hide
// makes it Hidden and deactivates the object. Used by screens that simply appear and disappear.
#pragma once

#include "views/IViewPanel.h"

#include "platform/core/Component.h"

namespace Views {

class InstantViewPanel : public platform::Component, public IViewPanel {
public:
    void Show() override;
    void Hide() override;
    EnumViewVisibilityState Visibility() const override { return _visibility; }

private:
    EnumViewVisibilityState _visibility = EnumViewVisibilityState::None;
};

} // namespace Views
