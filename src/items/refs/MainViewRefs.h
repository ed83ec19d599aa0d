// The main board's screen area, which dragging and the board's effects measure against.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Items::Refs {

class MainViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> rect;
};

} // namespace Items::Refs
