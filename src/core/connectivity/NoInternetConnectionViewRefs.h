// The "no connection" pop-up's scene references: its panels, shown and hidden together, its close button and
// the tap-outside area, which both hide it.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform::ui {
class Button;
}

namespace InternetConnection {

class NoInternetConnectionViewRefs : public framework::DefaultBehaviour {
public:
    // Components that are Views::IViewPanel.
    std::vector<platform::Ref<platform::Component>> views;
    platform::Ref<platform::ui::Button> closeBtn;
    platform::Ref<platform::ui::Button> tapCatcher;
};

} // namespace InternetConnection
