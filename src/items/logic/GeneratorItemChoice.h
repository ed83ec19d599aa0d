// Which item a generator gives next, and the quantity group it counts against. The first items ever given
// by generators of a type follow the type's fixed list (firstStoredItems), whichever generator gives them;
// after that the generator's outputs are drawn by weight, each weighed by what its quantity group has left
// in this fill (a generator with cooldowns offers even a used-up group, at weight 0 or less), or taken in
// list order when the table says so.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <vector>

namespace Items::Settings {
struct StoredItemsSettings;
}

namespace Items::Logic {

struct GeneratorItemChoice {
    Data::ItemTypeAndLevel item;
    int32_t group = 0;

    // `givenItemsCount` is the generator's counter per quantity group; `storedItemGivenTimes` what the
    // type's generators have given in total. The weighted draw takes the game's random source.
    static GeneratorItemChoice Choose(const Settings::StoredItemsSettings& table,
                                      const std::vector<int32_t>& givenItemsCount,
                                      const std::vector<Data::ItemTypeAndLevel>& firstStoredItems,
                                      int32_t storedItemGivenTimes);
    // The quantity group of the table's item at `index`: items past the last count belong to the last group.
    static int32_t GroupOf(const Settings::StoredItemsSettings& table, size_t index);
};

} // namespace Items::Logic
