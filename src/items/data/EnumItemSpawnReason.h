// Why an item was put on a board; every spawn request carries one and the item keeps the latest.
#pragma once

namespace Items::Data {

// Persisted: the numbers are stored in saved games and never change.
enum class EnumItemSpawnReason {
    None = 0,
    GameStart = 1,
    Generator = 2,
    Match = 3,
    Chest = 4,
    Store = 5,
    AccessStateChanged = 6,
    Storage = 7,
    DebugConsole = 8,
    Splitter = 9,
    Booster = 10,
    Mortar = 11,
    MidasHand = 12,
    Dragon = 13,
    Upgrade = 14,
    Bakery = 15,
    Balloon = 16,
    Respawn = 17,
    EventEntrance = 18,
    XmasRecipe = 19,
    MonthlyEvent = 20,
};

} // namespace Items::Data
