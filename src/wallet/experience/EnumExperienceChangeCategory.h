// Why the player's experience changed; analytics and the fly effect tell gains apart by it.
#pragma once

#include "common/EnumNames.h"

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

// Names for the analytics, which report a value by its name.
template <> struct Extensions::EnumNames<Experience::Data::EnumExperienceChangeCategory> {
    using E = Experience::Data::EnumExperienceChangeCategory;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None),          MERGE_ENUM_NAME(E, Quest),
                                                   MERGE_ENUM_NAME(E, LevelUp),       MERGE_ENUM_NAME(E, ConsumeItem),
                                                   MERGE_ENUM_NAME(E, DebugConsole),  MERGE_ENUM_NAME(E, Dungeon),
                                                   MERGE_ENUM_NAME(E, BakeryTask),    MERGE_ENUM_NAME(E, Alchemy),
                                                   MERGE_ENUM_NAME(E, AstronomyTask), MERGE_ENUM_NAME(E, MonthlyEvent)};
};
