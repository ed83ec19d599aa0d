// The current level (0-based) of one bakery appliance or dragon type.
#pragma once

#include "items/data/EnumItemType.h"

#include <cstdint>

namespace Bakery::Data {

struct BakeryItemLevelData {
    Items::Data::EnumItemType itemType = Items::Data::EnumItemType::None;
    int32_t level = 0;

    template <class V> void Fields(V& v) {
        v("itemType", itemType);
        v("level", level);
    }
};

} // namespace Bakery::Data
