// A count of one item kind, as authored tables and shop offers name their rewards (2 of 3-Apple).
#pragma once

#include "items/data/EnumItemType.h"

#include <cstdint>

namespace Items::Data {

struct ItemTypeAndLevelPack {
    int32_t count = 0;
    int32_t level = 0;
    EnumItemType type = EnumItemType::None;

    template <class V> void Fields(V& v) {
        v("count", count);
        v("level", level);
        v("type", type);
    }
};

} // namespace Items::Data
