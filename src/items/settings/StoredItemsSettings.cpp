/*
 * Sums a generator level's quantities, either all of them or only the first cooldown group's.
 */
#include "items/settings/StoredItemsSettings.h"

#include <algorithm>
#include <numeric>

namespace Items::Settings {

int32_t StoredItemsSettings::TotalQuantity() const {
    return std::accumulate(quantities.begin(), quantities.end(), 0);
}

int32_t StoredItemsSettings::FirstCreditQuantity() const {
    if (cooldowns.empty() || quantityGroupsCountAtCooldownGroup.empty())
        return TotalQuantity();
    // Clamped at both ends: for quantities {5, 3, 2}, a count of 2 gives 8, 9 gives 10 and -1
    // gives 0.
    const size_t groups =
        std::min(quantities.size(), static_cast<size_t>(std::max(0, quantityGroupsCountAtCooldownGroup[0])));
    return std::accumulate(quantities.begin(), quantities.begin() + static_cast<std::ptrdiff_t>(groups), 0);
}

} // namespace Items::Settings
