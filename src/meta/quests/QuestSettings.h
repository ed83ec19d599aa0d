// A quest's authored settings, as far as the board reads them: its type, the items it asks for and
// whether it is a daily order.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "meta/quests/EnumQuestType.h"

#include <string>
#include <vector>

namespace Quests::Settings {

struct QuestSettings {
    std::string id;
    Data::EnumQuestType type = Data::EnumQuestType::None;
    std::vector<Items::Data::ItemTypeAndLevel> body;
    bool isDaily = false;
};

} // namespace Quests::Settings
