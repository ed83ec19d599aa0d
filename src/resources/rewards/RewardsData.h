// The items of one kind of pending reward, waiting to be picked up into a board's reward chest.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/ItemTypeAndLevel.h"
#include "resources/rewards/EnumRewardSource.h"

#include <vector>

namespace Rewards::Data {

struct RewardsData {
    EnumRewardSource source = EnumRewardSource::None;
    // The board the reward belongs to; field is the board whose chest receives the items.
    Items::Data::EnumField sourceField = Items::Data::EnumField::None;
    Items::Data::EnumField field = Items::Data::EnumField::None;
    std::vector<Items::Data::ItemTypeAndLevel> items;

    template <class V> void Fields(V& v) {
        v("source", source);
        v("sourceField", sourceField);
        v("field", field);
        v("items", items);
    }
};

} // namespace Rewards::Data
