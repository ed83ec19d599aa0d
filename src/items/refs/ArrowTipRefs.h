// The pointer over an event door that has just come onto the board: its screen record, opened and closed
// by its request flag, and the arrow that bobs above the door. The arrow's parent is the node placed at
// the door.
#pragma once

#include "framework/DefaultBehaviour.h"
#include "views/ViewRefs.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Items::Refs {

class ArrowTipRefs : public framework::DefaultBehaviour {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::ui::Image> arrow;
};

} // namespace Items::Refs
