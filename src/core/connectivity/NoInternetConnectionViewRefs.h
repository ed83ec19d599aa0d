// The "no connection" pop-up's scene references: its panels, shown and hidden together, its close button and
// the tap-outside area, which both hide it.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"

#include <vector>

namespace Common {
class MyButton;
class SpriteTapCatcher;
} // namespace Common

namespace Views {
class View;
}

namespace InternetConnection {

class NoInternetConnectionViewRefs : public framework::DefaultBehaviour {
public:
    std::vector<platform::Ref<Views::View>> views;
    platform::Ref<Common::MyButton> closeBtn;
    platform::Ref<Common::SpriteTapCatcher> tapCatcher;
};

} // namespace InternetConnection
