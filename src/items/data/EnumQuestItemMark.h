// How an item is marked for the quests: Green when a quest in progress that is not daily asks for it, Blue
// when only daily orders in progress do, None otherwise.
#pragma once

namespace Quests::Views {

enum class EnumQuestItemMark { None, Green, Blue };

} // namespace Quests::Views
