/*
 * Merges paid items into one pending record per kind and, on collection, hands that record to the
 * item system and drops it. Adding runs from the record to the listeners, which draw the window,
 * and then to a save. Collecting needs both a record and a window of the kind; it posts the items,
 * erases the record, closes the screen, tells the listeners and saves a little later.
 */
#include "resources/rewards/RewardsCoreLogic.h"

#include "resources/rewards/RewardsFeature.h"
#include "resources/rewards/RewardsViewRefs.h"

#include "common/DelayedCallUtil.h"
#include "items/data/ItemsToChestTransaction.h"
#include "views/EnumView.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Rewards {

RewardsCoreLogic::RewardsCoreLogic() = default;
RewardsCoreLogic::~RewardsCoreLogic() = default;

void RewardsCoreLogic::AddItems(Data::EnumRewardSource source, Items::Data::EnumField sourceField,
                                Items::Data::EnumField field, const std::vector<Items::Data::ItemTypeAndLevel>& items) {
    AddItems(source, sourceField, field, 0.0f, items);
}

void RewardsCoreLogic::AddItems(Data::EnumRewardSource source, Items::Data::EnumField sourceField,
                                Items::Data::EnumField field, float delay,
                                const std::vector<Items::Data::ItemTypeAndLevel>& items) {
    // An empty payment leaves no trace: no record, no event and no save.
    if (items.empty() || !_rewards)
        return;
    auto& pending = _rewards->rewards;
    auto record = std::find_if(pending.begin(), pending.end(),
                               [source](const Data::RewardsData& r) { return r.source == source; });
    if (record == pending.end()) {
        pending.push_back(Data::RewardsData{source, sourceField, field, {}});
        // The push may have reallocated the list, so the iterator is taken again.
        record = pending.end() - 1;
    }
    // Items add up without merging duplicates: two pending and three new ones make five in the
    // same record. The event then carries all five, so the window is redrawn in full.
    record->items.insert(record->items.end(), items.begin(), items.end());
    // A copy: a listener may add or collect in turn.
    const Data::RewardsData added = *record;
    OnRewardsAdded.Invoke(added, delay);
    // A reward paid just before the game is killed is still there at the next start.
    if (_saveAndLoad)
        _saveAndLoad->SaveData(true);
}

void RewardsCoreLogic::CollectRewards(Data::EnumRewardSource source) {
    if (!_rewards)
        return;
    auto& pending = _rewards->rewards;
    auto record = std::find_if(pending.begin(), pending.end(),
                               [source](const Data::RewardsData& r) { return r.source == source; });
    RewardsViewRefs* window = nullptr;
    for (const auto& view : _rewards->views)
        if (view && view->source == source) {
            window = view.Get();
            break;
        }
    // Also reached by a second tap after the record is gone: it pays nothing and only closes the
    // screen. If it is the window that is missing, the record stays pending.
    if (record == pending.end() || !window) {
        platform::Log::Error("Cant Find " +
                             std::string(record == pending.end() ? "pending rewards" : "a reward window") +
                             " of source " + std::to_string(static_cast<int>(source)));
        if (_views)
            _views->SetActive(::Views::Data::EnumView::Rewards, false);
        return;
    }
    // Copied because the listeners still need the record after it has been erased from the list.
    const Data::RewardsData collected = *record;
    std::vector<platform::Rect> zones;
    // Zones exist only for items that had a slot: with six items and four slots, at most four
    // zones go along with all six items.
    const size_t shown = std::min(collected.items.size(), window->items.size());
    for (size_t i = 0; i < shown; ++i)
        if (platform::GameObject* zone = window->items[i].spawnZone.Get())
            zones.push_back(platform::ui::RectTransform::WorldRect(*zone));
    if (_items)
        _items->PostChestBatch(Items::Data::ItemsToChestTransaction(collected.items, collected.field, zones));
    // Erased before the listeners run, so one that adds items of the same kind starts a new record
    // instead of extending the one just paid.
    pending.erase(record);
    if (_views)
        _views->SetActive(::Views::Data::EnumView::Rewards, false);
    OnRewardsCollected.Invoke(collected);
    // Once the chest holds the items (its logic takes the batch in its next update), the save must no
    // longer hold the record: a kill then neither shows the window again nor pays the items twice.
    Common::DelayedCallUtil::SkipFrames(*this, 2, [this] {
        if (_saveAndLoad)
            _saveAndLoad->SaveData(true);
    });
}

} // namespace Rewards
