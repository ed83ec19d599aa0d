// The difficulty of a dungeon road.
#pragma once

namespace Dungeons::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumRoadType {
    None = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
};

} // namespace Dungeons::Data
