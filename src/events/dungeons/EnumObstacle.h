// What blocks a dungeon road.
#pragma once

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
