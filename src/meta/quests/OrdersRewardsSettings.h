// One stage of the orders reward bar: the block it belongs to (five rows share an id), the authored day, and
// what it pays: an item, or (with the item None) an amount of golden tools.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "resources/golden-tools/ToolsAmount.h"

#include <cstdint>
#include <string>

namespace Quests::Settings {

struct OrdersRewardsSettings {
    std::string id;
    int32_t day = 0;
    Items::Data::ItemTypeAndLevel reward;
    GoldenTools::Data::ToolsAmount toolsAmounts;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("day", day);
        v("reward", reward);
        v("toolsAmounts", toolsAmounts);
    }
};

} // namespace Quests::Settings
