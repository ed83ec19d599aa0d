/*
 * Tallies the items a quest lists into one reused buffer, then compares each tally with the number
 * of opened items the board holds on `field`. The first shortfall ends the check with a no.
 */
#include "meta/tasks/ItemsRequiredQuestCompletionListener.h"

#include "items/logic/ItemsFeature.h"

#include <algorithm>

namespace Tasks {

ItemsRequiredQuestCompletionListener::ItemsRequiredQuestCompletionListener(Items::Logic::ItemsFeature* board)
    : _board(framework::HeldReference<Items::Logic::ItemsFeature>::Of(board)) {}

const std::vector<std::pair<Items::Data::ItemTypeAndLevel, int>>&
ItemsRequiredQuestCompletionListener::GetItemsCount(const QuestItemsRequiredData& data) {
    _itemsCountBuffer.clear();
    for (const Items::Data::ItemTypeAndLevel& item : data.Items()) {
        // Searching the list instead of using a map keeps the order of first mention: A, B, A
        // becomes (A, 2), (B, 1).
        auto found = std::find_if(_itemsCountBuffer.begin(), _itemsCountBuffer.end(),
                                  [&](const auto& entry) { return entry.first == item; });
        if (found == _itemsCountBuffer.end())
            _itemsCountBuffer.emplace_back(item, 1);
        else
            found->second += 1;
    }
    return _itemsCountBuffer;
}

int ItemsRequiredQuestCompletionListener::GetItemsOnFieldCount(Items::Data::EnumField onField,
                                                               Items::Data::ItemTypeAndLevel item) const {
    // Asked for again on each call, because the board may have gone since the listener was made.
    const Items::Logic::ItemsFeature* items = _board.Get();
    if (!items) {
        _missing.Report("GetItemsOnFieldCount", "ItemsFeature");
        return 0;
    }
    return static_cast<int>(items->GetRecords(onField, item, Items::Data::EnumItemAccessState::Opened).size());
}

bool ItemsRequiredQuestCompletionListener::CanBeCompleted(const Quest& quest) {
    std::shared_ptr<const QuestItemsRequiredData> required;
    if (!quest.TryGetData(required))
        return false;
    // The loop walks the reused buffer by reference, so nothing inside it may call GetItemsCount,
    // which would clear the buffer mid-walk.
    for (const auto& [item, count] : GetItemsCount(*required))
        if (GetItemsOnFieldCount(field, item) < count)
            return false;
    return true;
}

} // namespace Tasks
