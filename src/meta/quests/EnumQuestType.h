// A quest's type: story tasks, daily orders, and the dungeon type that no row carries.
#pragma once

#include "common/EnumNames.h"

namespace Quests::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumQuestType {
    None = 0,
    Task = 1,
    Order = 2,
    DungeonEvent = 3,
};

} // namespace Quests::Data

// Names for the analytics, which report a value by its name.
template <> struct Extensions::EnumNames<Quests::Data::EnumQuestType> {
    using E = Quests::Data::EnumQuestType;
    static constexpr EnumNameEntry<E> entries[] = {MERGE_ENUM_NAME(E, None), MERGE_ENUM_NAME(E, Task),
                                                   MERGE_ENUM_NAME(E, Order), MERGE_ENUM_NAME(E, DungeonEvent)};
};
