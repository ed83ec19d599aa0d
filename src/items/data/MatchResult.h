// The match logic's answer for one pair of items: the two items, the item the merge would create and, for a
// refused merge, why. The board publishes the latest one as a new object per drop, so pollers tell a new
// drop by the pointer; the item records are the live board's own.
#pragma once

#include "items/data/ItemData.h"

#include <cstdint>
#include <memory>

namespace Items::Data {

struct MatchResult {
    // The dragged item and the item it was dropped on.
    std::shared_ptr<ItemData> item1;
    std::shared_ptr<ItemData> item2;
    // The item the merge creates.
    std::shared_ptr<ItemData> result;
    bool success = false;
    // Not 0: the merge waits until the player reaches this level.
    int32_t requiredPlayerLevel = 0;
    // Refused: a Locked twin on the board must be merged first.
    bool matchWithLockedItemFirst = false;
    // Refused: a generator that merges only while full was already used.
    bool itemWasOpened = false;
    // The dragged item is a booster that can act on the target.
    bool withBoosterAndCanBeUsed = false;
    // Refused on the bakery board until its menu is upgraded.
    bool needToUpgradeMenuLevel = false;
    // A special item used the drop: the dragged item does not fly back.
    bool noNeedToReturn = false;
    bool noNeedToSwap = false;
    // Only a hint of which pairs could merge, not a real drop.
    bool isShakeCheck = false;
};

} // namespace Items::Data
