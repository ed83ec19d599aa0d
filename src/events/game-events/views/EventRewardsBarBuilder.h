// Makes a reward-ladder bar (EventRewardsBarRefs) in the game's own look, for any event's board or tasks
// window: a scrolling row of slots over a stars fill with its progress text, a tick under each slot and the
// heap picture over the last slot. The bar starts with its one template slot; Initialize adds the rest.
#pragma once

#include "platform/core/Math.h"

#include <string>

namespace platform {
class GameObject;
}

namespace GameEvents::Views {

class EventRewardsBarRefs;

// The bar as a child of `parent`, `size` large, its centre `offset` from the parent's centre.
EventRewardsBarRefs* BuildEventRewardsBar(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                                          platform::Vector2 offset = {0, 0});

} // namespace GameEvents::Views
