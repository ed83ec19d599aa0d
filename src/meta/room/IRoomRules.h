// The room's rules, which the room's facade asks before it announces a change request (implemented by
// RoomUnsortedLogic, found by injection). Each one makes the change in the facade's lists and answers
// whether it was made; a change that was not made is not announced.
#pragma once

#include "shop/data/EnumCharacter.h"
#include "meta/room/EnumRoomObject.h"

#include <string>

namespace Room {

class IRoomRules {
public:
    virtual bool SetActiveObject(Data::EnumRoomObject roomObject, bool isActive) = 0;
    virtual bool SetActiveBubble(Data::EnumCharacter character, bool isActive) = 0;
    virtual bool SetActiveBubbleDialog(const std::string& dialogId, bool isActive) = 0;
    virtual bool SetActiveCharacter(Data::EnumCharacter character, bool isActive) = 0;

protected:
    ~IRoomRules() = default;
};

} // namespace Room
