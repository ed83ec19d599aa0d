// Why the player's experience changed; analytics and the fly effect tell gains apart by it.
#pragma once

namespace Experience::Data {

// Persisted: the numbers are stored in analytics and authored data and never change.
enum class EnumExperienceChangeCategory {
    None = 0,
    Quest = 1,
    LevelUp = 2,
    ConsumeItem = 3,
    DebugConsole = 4,
    Dungeon = 5,
    BakeryTask = 6,
    Alchemy = 7,
    AstronomyTask = 8,
    MonthlyEvent = 9,
};

} // namespace Experience::Data
