// The pieces a crafted alchemy task installs into a pipe slot of the machine.
#pragma once

#include "common/EnumNames.h"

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

// Names for the authoring tables.
template <> struct Extensions::EnumNames<Alchemy::Data::EnumAlchemyObstacleType> {
    using E = Alchemy::Data::EnumAlchemyObstacleType;
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, None),    MERGE_ENUM_NAME(E, Bellow), MERGE_ENUM_NAME(E, Scale), MERGE_ENUM_NAME(E, Fan),
        MERGE_ENUM_NAME(E, Heater),  MERGE_ENUM_NAME(E, Candle), MERGE_ENUM_NAME(E, Bulb),  MERGE_ENUM_NAME(E, Snowman),
        MERGE_ENUM_NAME(E, Crystal), MERGE_ENUM_NAME(E, Temp),   MERGE_ENUM_NAME(E, Volt)};
};
