// The identity of an item kind: its type and its level in the type's chain. Level 0 with type None is the
// empty identity.
#pragma once

#include "items/data/EnumItemType.h"

#include <cstdint>

namespace Items::Data {

struct ItemTypeAndLevel {
    int32_t level = 0;
    EnumItemType type = EnumItemType::None;

    template <class V> void Fields(V& v) {
        v("level", level);
        v("type", type);
    }
};

} // namespace Items::Data
