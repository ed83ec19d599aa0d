// The page the quests window shows: the story tasks or the daily orders.
#pragma once

namespace Quests::Data {

enum class EnumQuestsPage {
    None = 0,
    Tasks = 1,
    Orders = 2,
};

} // namespace Quests::Data
