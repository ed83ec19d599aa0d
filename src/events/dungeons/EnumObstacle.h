// What blocks a dungeon road.
#pragma once

#include "common/EnumNames.h"

namespace Dungeons::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumObstacle {
    None = 0,
    Hedge = 1,
    Holly = 2,
    Skeleton = 3,
    Trash = 4,
    Door1 = 5,
    Jinx = 6,
    Creature = 7,
    Mouse = 8,
    Stones = 9,
    Bat = 10,
    Pond = 11,
    Door2 = 12,
    Door3 = 13,
    Wall = 14,
    Dog = 15,
    Lock = 16,
};

} // namespace Dungeons::Data

// Names for the authoring tables.
template <> struct Extensions::EnumNames<Dungeons::Data::EnumObstacle> {
    using E = Dungeons::Data::EnumObstacle;
    static constexpr EnumNameEntry<E> entries[] = {
        MERGE_ENUM_NAME(E, None),  MERGE_ENUM_NAME(E, Hedge),  MERGE_ENUM_NAME(E, Holly), MERGE_ENUM_NAME(E, Skeleton),
        MERGE_ENUM_NAME(E, Trash), MERGE_ENUM_NAME(E, Door1),  MERGE_ENUM_NAME(E, Jinx),  MERGE_ENUM_NAME(E, Creature),
        MERGE_ENUM_NAME(E, Mouse), MERGE_ENUM_NAME(E, Stones), MERGE_ENUM_NAME(E, Bat),   MERGE_ENUM_NAME(E, Pond),
        MERGE_ENUM_NAME(E, Door2), MERGE_ENUM_NAME(E, Door3),  MERGE_ENUM_NAME(E, Wall),  MERGE_ENUM_NAME(E, Dog),
        MERGE_ENUM_NAME(E, Lock)};
};
