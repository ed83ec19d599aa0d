// Two item identities, as the special merge recipes name the pair they merge. A pair equals the same two
// identities in either order. Its hash is symmetric too, so a table keyed by pairs finds a recipe whichever
// item was dragged.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Items::Data {

struct ItemTypeAndLevelPair {
    ItemTypeAndLevel item1;
    ItemTypeAndLevel item2;

    constexpr ItemTypeAndLevelPair() = default;
    constexpr ItemTypeAndLevelPair(ItemTypeAndLevel item1, ItemTypeAndLevel item2) : item1(item1), item2(item2) {}

    friend constexpr bool operator==(const ItemTypeAndLevelPair& a, const ItemTypeAndLevelPair& b) {
        return (a.item1 == b.item1 && a.item2 == b.item2) || (a.item1 == b.item2 && a.item2 == b.item1);
    }
    constexpr size_t Hash() const { return item1.Hash() + item2.Hash(); }
    // The two identities joined by a hyphen: "3-Apple-1-Owl".
    std::string ToString() const;
};

} // namespace Items::Data

template <> struct std::hash<Items::Data::ItemTypeAndLevelPair> {
    size_t operator()(const Items::Data::ItemTypeAndLevelPair& pair) const noexcept { return pair.Hash(); }
};
