// What the game's music and sound logic asks of the renovation room (implemented by the room's facade,
// found by injection): when a visitor comes in (a character with a visitor sound: everyone but the girl
// and the cat), whether it is day in the room, and whether the room is still animating.
#pragma once

#include "framework/Event.h"

namespace Audio {

class IRoomVisitors {
public:
    // Raised when a character with a visitor sound comes into the room.
    virtual framework::Event<>& VisitorArrived() = 0;
    virtual bool IsDayInRoom() const = 0;
    // A time change, build effect or world change is playing.
    virtual bool IsRoomBusy() const = 0;

protected:
    ~IRoomVisitors() = default;
};

} // namespace Audio
