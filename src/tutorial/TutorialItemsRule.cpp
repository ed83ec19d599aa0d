/*
 * Picks the board items a tutorial step can use and tests them against a condition.
 * BoardHoldsItems works on the ordered list from SortedCandidates and uses up one candidate per
 * listed item. CellCentre stands apart and only does geometry.
 */
#include "tutorial/TutorialItemsRule.h"

#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Tutorial::Logic {

using Items::Data::BoardItem;
using Items::Data::EnumItemAccessState;

std::vector<BoardItem*> SortedCandidates(const Items::Logic::ItemsFeature& items, Items::Data::EnumField field) {
    std::vector<BoardItem*> candidates;
    for (BoardItem& item : items.GetRecords(field))
        if (item.data && item.data->accessState != EnumItemAccessState::Closed)
            candidates.push_back(&item);
    auto key = [](const BoardItem* item) {
        // The 1000 puts Opened items last: a Locked item at x = 5 has key 5, an Opened one at x =
        // 2 has key 1002. This holds while x stays below 1000.
        return item->data->position.x + (item->data->accessState == EnumItemAccessState::Opened ? 1000 : 0);
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&key](const BoardItem* a, const BoardItem* b) { return key(a) < key(b); });
    return candidates;
}

bool BoardHoldsItems(const Items::Logic::ItemsFeature& items, Items::Data::EnumField field,
                     const Settings::ConditionItems& condition) {
    std::vector<BoardItem*> candidates = SortedCandidates(items, field);
    for (size_t k = 0; k < condition.items.size(); ++k) {
        // accessStates may be shorter than items; an entry without a state accepts any candidate,
        // but Closed items were already left out.
        const EnumItemAccessState required =
            k < condition.accessStates.size() ? condition.accessStates[k] : EnumItemAccessState::None;
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const BoardItem* item) {
            return item->data->typeAndLevel == condition.items[k] &&
                   (required == EnumItemAccessState::None || item->data->accessState == required);
        });
        if (found == candidates.end())
            return false;
        // Removing the match keeps one item from answering two entries, so an identity listed
        // twice needs two items.
        candidates.erase(found);
    }
    // An empty condition also ends here and holds.
    return true;
}

platform::Vector2 CellCentre(const Items::Refs::CellRefs& cell) {
    const platform::Rect rect = platform::ui::RectTransform::WorldRect(cell.GetGameObject());
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

} // namespace Tutorial::Logic
