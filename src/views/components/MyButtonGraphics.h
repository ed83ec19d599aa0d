// The graphics that a MyButton on the same object tints, when it should tint exactly these instead of every
// graphic below it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform::ui {
class Graphic;
}

namespace Common {

class MyButtonGraphics : public platform::Component {
public:
    std::vector<platform::Ref<platform::ui::Graphic>> targetGraphics;
};

} // namespace Common
