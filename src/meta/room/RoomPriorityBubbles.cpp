/*
 * Takes the largest configured priority among the present objects, starting from 0, so objects
 * without an entry and negative values never raise it.
 */
#include "meta/room/RoomPriorityBubbles.h"

#include <algorithm>

namespace Room {

void RoomPriorityBubbles::UpdatePriority(const std::vector<Data::EnumRoomObject>& presentObjects) {
    int32_t highest = 0;
    for (Data::EnumRoomObject object : presentObjects) {
        auto found = _config.Priorities().find(object);
        if (found != _config.Priorities().end())
            highest = std::max(highest, found->second);
    }
    CurrentPriority = highest;
}

} // namespace Room
