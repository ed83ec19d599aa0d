// A quest's type: story tasks, daily orders, and the dungeon type that no row carries.
#pragma once

namespace Quests::Data {

// Persisted: the numbers are stored in saved games and authored tables and never change.
enum class EnumQuestType {
    None = 0,
    Task = 1,
    Order = 2,
    DungeonEvent = 3,
};

} // namespace Quests::Data
