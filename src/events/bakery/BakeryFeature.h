// The bakery event's facade as far as the room asks it: the event's state (the baker stays in the room
// while the event starts).
#pragma once

#include "events/bakery/EnumBakeryState.h"

#include "framework/SingleBehaviour.h"

namespace Bakery {

class BakeryFeature : public framework::SingleBehaviour {
public:
    Data::EnumBakeryState state = Data::EnumBakeryState::None;
};

} // namespace Bakery
