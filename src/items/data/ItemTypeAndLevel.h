// The identity of an item kind: its type and its level in the type's chain. Level 0 with type None is the
// empty identity. A plain value: compared, hashed and printed by value ("3-Apple").
#pragma once

#include "items/data/EnumItemType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Items::Data {

struct ItemTypeAndLevel {
    int32_t level = 0;
    EnumItemType type = EnumItemType::None;

    constexpr ItemTypeAndLevel() = default;
    // Type first, then level, as every caller names an item.
    constexpr ItemTypeAndLevel(EnumItemType type, int32_t level) : level(level), type(type) {}

    template <class V> void Fields(V& v) {
        v("level", level);
        v("type", type);
    }

    friend constexpr bool operator==(const ItemTypeAndLevel& a, const ItemTypeAndLevel& b) {
        return a.level == b.level && a.type == b.type;
    }
    constexpr bool IsEmpty() const { return type == EnumItemType::None && level == 0; }
    // Only ever used in memory; no stored format depends on it.
    constexpr size_t Hash() const {
        return static_cast<size_t>(static_cast<uint32_t>(level)) * 397u ^ static_cast<size_t>(type);
    }
    // The level in decimal, a hyphen and the type's member name: "3-Apple".
    std::string ToString() const;
};

} // namespace Items::Data

template <> struct std::hash<Items::Data::ItemTypeAndLevel> {
    size_t operator()(const Items::Data::ItemTypeAndLevel& item) const noexcept { return item.Hash(); }
};
