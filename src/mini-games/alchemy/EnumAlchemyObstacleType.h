// The pieces a crafted alchemy task installs into a pipe slot of the machine.
#pragma once

namespace Alchemy::Data {

// Persisted: the numbers are stored in saved games and authored settings and never change.
enum class EnumAlchemyObstacleType {
    None = 0,
    Bellow = 1,
    Scale = 2,
    Fan = 3,
    Heater = 4,
    Candle = 5,
    Bulb = 6,
    Snowman = 7,
    Crystal = 8,
    Temp = 9,
    Volt = 10,
};

} // namespace Alchemy::Data
