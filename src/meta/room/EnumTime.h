// The room's time of day. There is no value 1; None means no time has been set yet.
#pragma once

namespace Room::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumTime {
    None = 0,
    Day = 2,
    Evening = 3,
    Night = 4,
};

} // namespace Room::Data
