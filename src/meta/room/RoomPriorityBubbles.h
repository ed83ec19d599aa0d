// The rule that hides the item bubbles of characters standing behind room objects of higher priority: each
// room object may carry a priority (RoomPriorityBubblesConfig), the room's current priority is the highest one
// among the objects present, and a quest marker's bubbles are considered only while its own priority (from its
// character container) is at least that.
#pragma once

#include "meta/room/EnumRoomObject.h"

#include "platform/core/Component.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Room::Settings {

struct RoomPriorityBubblesConfig {
    std::map<Data::EnumRoomObject, int32_t> _priorities;

    const std::map<Data::EnumRoomObject, int32_t>& Priorities() const { return _priorities; }
};

} // namespace Room::Settings

namespace Room {

class RoomPriorityBubbles : public platform::Component {
public:
    Settings::RoomPriorityBubblesConfig _config;
    int32_t CurrentPriority = 0;

    // The highest priority among the present objects, 0 when none has one.
    void UpdatePriority(const std::vector<Data::EnumRoomObject>& presentObjects);
    // Whether a marker of that priority may show its bubbles now.
    bool CanShowBubbles(int32_t priorityShow) const { return priorityShow >= CurrentPriority; }
};

} // namespace Room
