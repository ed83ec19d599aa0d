// A count of one item kind, as authored tables and shop offers name their rewards (2 of 3-Apple).
#pragma once

#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <string>

namespace Items::Data {

struct ItemTypeAndLevelPack {
    int32_t count = 0;
    int32_t level = 0;
    EnumItemType type = EnumItemType::None;

    constexpr ItemTypeAndLevelPack() = default;
    constexpr ItemTypeAndLevelPack(EnumItemType type, int32_t level, int32_t count)
        : count(count), level(level), type(type) {}
    // In field order, as the records are written.
    constexpr ItemTypeAndLevelPack(int32_t count, int32_t level, EnumItemType type)
        : count(count), level(level), type(type) {}

    template <class V> void Fields(V& v) {
        v("count", count);
        v("level", level);
        v("type", type);
    }

    constexpr ItemTypeAndLevel TypeAndLevel() const { return {type, level}; }
    // Count, an asterisk and the identity: "2*3-Apple".
    std::string ToString() const;
};

} // namespace Items::Data
