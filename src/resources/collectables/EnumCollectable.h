// The kind of a flying collect piece; listeners of landed pieces filter by it.
#pragma once

namespace Collectables {

enum class EnumCollectable {
    None = 0,
    Energy = 1,
    Money = 2,
    Emeralds = 3,
    Experience = 4,
    Item = 5,
    BakeryStar = 6,
    Tool = 7,
    AstronomyStar = 8,
    XmasStar = 9,
    MonthlyEventReward = 10,
    MonthlyEventItem = 11,
};

} // namespace Collectables
