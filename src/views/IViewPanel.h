// What the screen manager asks of a panel of a screen: start its entrance, start its exit, and tell where it
// stands. The animated panel implements it; InstantViewPanel is the one without effects.
#pragma once

#include "views/EnumViewVisibilityState.h"

namespace Views {

class IViewPanel {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual EnumViewVisibilityState Visibility() const = 0;

    // Showing or Visible: the panel is (becoming) seen.
    bool IsShowingOrVisible() const {
        const EnumViewVisibilityState state = Visibility();
        return state == EnumViewVisibilityState::Showing || state == EnumViewVisibilityState::Visible;
    }

protected:
    ~IViewPanel() = default;
};

} // namespace Views
