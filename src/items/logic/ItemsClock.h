// The clock of the board's time stamps (spawn, use, emptying, self-generation, inventory and cooking
// times). Every stamp and every wait measured from one is UTC game time, so that a change of time zone or
// daylight saving never lengthens or shortens a wait; all board logics read it here.
#pragma once

#include <cstdint>

namespace Time {
class TimeFeature;
}

namespace Items::Logic {

class ItemsClock {
public:
    // The game clock's UTC time; the engine's UTC time while there is no game clock.
    static int64_t Now(const Time::TimeFeature* time);
};

} // namespace Items::Logic
