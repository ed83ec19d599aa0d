// Where the item information panel was opened from. The panel itself treats Field and Storage specially
// (it finds the item there and removes what it sells or consumes); the others are recorded for the pages.
#pragma once

namespace ItemInfo::Data {

// The numbers never change.
enum class EnumSource {
    None = 0,
    Field = 1,
    Storage = 2,
    Quests = 3,
    Shop = 4,
    Dungeon = 5,
    BakeryTasks = 6,
    BakeryShop = 7,
    Alchemy = 8,
    StorageTool = 9,
    WhereToGetInfoPage = 10,
    AstronomyUpgrades = 11,
    AstronomyTasks = 12,
    XmasTasks = 13,
    XmasShop = 14,
    MonthlyEventReward = 15,
};

} // namespace ItemInfo::Data
