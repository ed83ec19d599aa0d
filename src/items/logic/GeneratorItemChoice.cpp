/*
 * Picks a generator's next item in three stages: the type's fixed first items, then a draw or the
 * first candidate in list order, then the table's first item as a fallback. The quantity group
 * returned with the pick is the counter it belongs to. Nothing is counted here; the counters are
 * only read.
 */
#include "items/logic/GeneratorItemChoice.h"

#include "items/settings/StoredItemsSettings.h"

#include "common/RandomHelper.h"

#include <algorithm>

namespace Items::Logic {

using Data::ItemTypeAndLevel;

// Walks the running sum of the counts, a negative count adding nothing. With counts {2, 3},
// indexes 0 and 1 give group 0, 2 to 4 give group 1, and 7 also gives group 1.
int32_t GeneratorItemChoice::GroupOf(const Settings::StoredItemsSettings& table, size_t index) {
    const auto& counts = table.itemsCountAtQuantityGroup;
    if (counts.empty())
        return 0;
    size_t end = 0;
    for (size_t g = 0; g < counts.size(); ++g) {
        end += static_cast<size_t>(std::max(0, counts[g]));
        if (index < end)
            return static_cast<int32_t>(g);
    }
    return static_cast<int32_t>(counts.size() - 1);
}

GeneratorItemChoice GeneratorItemChoice::Choose(const Settings::StoredItemsSettings& table,
                                                const std::vector<int32_t>& givenItemsCount,
                                                const std::vector<ItemTypeAndLevel>& firstStoredItems,
                                                int32_t storedItemGivenTimes) {
    // The running total serves as the index into the fixed list; an empty entry there falls
    // through to the draw.
    if (storedItemGivenTimes >= 0 && static_cast<size_t>(storedItemGivenTimes) < firstStoredItems.size()) {
        const ItemTypeAndLevel first = firstStoredItems[static_cast<size_t>(storedItemGivenTimes)];
        if (first != ItemTypeAndLevel())
            return {first, 0};
    }

    const bool withCooldowns = !table.cooldowns.empty();
    std::vector<ItemTypeAndLevel> candidates;
    std::vector<float> weights;
    std::vector<int32_t> groups;
    for (size_t i = 0; i < table.items.size(); ++i) {
        const int32_t g = GroupOf(table, i);
        const size_t gi = static_cast<size_t>(g);
        const int32_t quantity = gi < table.quantities.size() ? table.quantities[gi] : 0;
        const int32_t given = gi < givenItemsCount.size() ? givenItemsCount[gi] : 0;
        const int32_t remaining = quantity - given;
        if (remaining <= 0 && !withCooldowns)
            continue;
        const float weight = i < table.itemWeights.size() ? table.itemWeights[i] : 0.0f;
        candidates.push_back(table.items[i]);
        // A weight of 2 with 3 left in the group counts as 6, so an output grows rarer as its
        // group is used up.
        weights.push_back(weight * static_cast<float>(remaining));
        groups.push_back(g);
    }

    ItemTypeAndLevel pick;
    if (table.inOrder)
        pick = candidates.empty() ? ItemTypeAndLevel() : candidates.front();
    else
        pick = Helpers::RandomHelper::Random(candidates, weights);

    if (pick.type != Data::EnumItemType::None) {
        // The draw returns only the item, so its group is looked up through the first equal
        // candidate.
        const auto it = std::find(candidates.begin(), candidates.end(), pick);
        return {pick, groups[static_cast<size_t>(it - candidates.begin())]};
    }
    // Nothing drawn (nothing left, or every weight used up): the table's first output.
    if (table.items.empty())
        return {};
    return {table.items.front(), 0};
}

} // namespace Items::Logic
