// The visibility of a panel of a screen as it passes through its entrance and exit.
#pragma once

namespace Views {

enum class EnumViewVisibilityState {
    None = 0,
    Showing = 1,
    Visible = 2,
    Hiding = 3,
    Hidden = 4,
};

} // namespace Views
