// The golden tools the player collects and spends on dungeon roads.
#pragma once

namespace GoldenTools::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumTool {
    None = 0,
    Axe = 1,
    Flute = 2,
    Key = 3,
};

} // namespace GoldenTools::Data
