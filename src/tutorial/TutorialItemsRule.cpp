#include "tutorial/TutorialItemsRule.h"

#include "items/logic/ItemRecordOf.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Tutorial::Logic {

using Items::Data::EnumItemAccessState;
using Items::Refs::ItemRefs;

std::vector<ItemRefs*> SortedCandidates(const Items::Logic::ItemsFeature& items, Items::Data::EnumField field) {
    std::vector<ItemRefs*> candidates;
    for (ItemRefs* item : items.GetItems(field))
        if (item && Items::RecordOf(item)->data &&
            Items::RecordOf(item)->data->accessState != EnumItemAccessState::Closed)
            candidates.push_back(item);
    auto key = [](const ItemRefs* item) {
        return Items::RecordOf(item)->data->position.x +
               (Items::RecordOf(item)->data->accessState == EnumItemAccessState::Opened ? 1000 : 0);
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&key](const ItemRefs* a, const ItemRefs* b) { return key(a) < key(b); });
    return candidates;
}

bool BoardHoldsItems(const Items::Logic::ItemsFeature& items, Items::Data::EnumField field,
                     const Settings::ConditionItems& condition) {
    std::vector<ItemRefs*> candidates = SortedCandidates(items, field);
    for (size_t k = 0; k < condition.items.size(); ++k) {
        const EnumItemAccessState required =
            k < condition.accessStates.size() ? condition.accessStates[k] : EnumItemAccessState::None;
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&](const ItemRefs* item) {
            return Items::RecordOf(item)->data->typeAndLevel == condition.items[k] &&
                   (required == EnumItemAccessState::None || Items::RecordOf(item)->data->accessState == required);
        });
        if (found == candidates.end())
            return false;
        candidates.erase(found);
    }
    return true;
}

platform::Vector2 CellCentre(const Items::Refs::CellRefs& cell) {
    const platform::Rect rect = platform::ui::RectTransform::WorldRect(cell.GetGameObject());
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

} // namespace Tutorial::Logic
