// One asked item of a current alchemy task, with whether a distinct opened item of that identity lies on
// the main board.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

namespace Alchemy::Data {

struct AlchemyTaskItemData {
    Items::Data::ItemTypeAndLevel ItemData;
    bool IsAvailable = false;

    AlchemyTaskItemData(Items::Data::ItemTypeAndLevel item, bool isAvailable)
        : ItemData(item), IsAvailable(isAvailable) {}
};

} // namespace Alchemy::Data
