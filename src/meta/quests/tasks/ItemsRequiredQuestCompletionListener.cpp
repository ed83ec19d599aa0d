/*
 * Tallies the items a quest asks for by kind, then holds each tally against the views the items
 * feature returns for this listener's field.
 */
#include "meta/quests/tasks/ItemsRequiredQuestCompletionListener.h"

#include "items/logic/ItemsFeature.h"

#include <unordered_map>

namespace Tasks {

bool ItemsRequiredQuestCompletionListener::CanBeCompleted(const Quest& quest) const {
    std::shared_ptr<const Concrete::QuestItemsRequiredData> required;
    if (!_items || !quest.TryGetData(required))
        return false;
    std::unordered_map<Items::Data::ItemTypeAndLevel, size_t> wanted;
    for (const Items::Data::ItemTypeAndLevel& item : required->Items())
        wanted[item] += 1;
    // A kind listed twice has a count of 2, so a single Opened item of it fails here.
    for (const auto& [kind, count] : wanted) {
        const auto* views = _items->GetItems(field, kind, Items::Data::EnumItemAccessState::Opened);
        if (!views || views->size() < count)
            return false;
    }
    // An empty item list leaves nothing to compare and also ends in true.
    return true;
}

} // namespace Tasks
