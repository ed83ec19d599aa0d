// The game worlds: the main world and the two parallel forests the story visits.
#pragma once

namespace Worlds::Data {

// Persisted: the numbers are stored in saved games and authored assets and never change.
enum class EnumWorld {
    None = 0,
    Main = 1,
    DarkForest = 2,
    LightForest = 3,
};

} // namespace Worlds::Data
