// The reward chests. Items earned outside the board (quests, level-ups, purchases, event prizes) wait in
// the chest of their board: every batch posted with ItemsFeature::PostChestBatch is taken in once, by the
// drain below: it joins the record ItemsToChestTransactions() (only this drain may add to it), its items join
// itemsInChests, and OnChestBatchApplied tells the readers (the fly-in effect). Once the items have landed
// (itemsInChestsVisible, filled by the fly-in effect) a tap on the board's chest button releases the oldest
// into the board's first free cell. The chest buttons show whether their chest holds a landed reward, and the
// picture of the next one. A save drains the queue first, so a reward (a purchase's items) is in the same save
// as what paid for it.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/ItemInChestData.h"
#include "items/logic/ItemsFeature.h"

#include "core/audio/AudioFeature.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include "platform/core/Object.h"

#include <utility>
#include <vector>

namespace Items::Refs {
class ChestBtnRefs;
}

namespace Items::Logic {

class ChestsLogic : public framework::UpdateSystem {
public:
    // A tap on the board's chest button: the oldest landed reward of that board goes to its first free
    // cell; nothing when none has landed or the board is full.
    void ReleaseItem(Data::EnumField field);

    // Removes the first entry equal to `entry`; the array itself is replaced. False when there is none.
    static bool RemoveFirst(ItemsFeature::ChestItems& chest, const Data::ItemInChestData& entry);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    // Takes in every queued batch, oldest first; true when there was any. The chests' one drain point: their
    // update and the save's apply step both come here. A batch posted by a listener during the drain is
    // taken in by the next one (the next frame, or the save's next round). When a listener throws, its batch
    // stays taken in and the batches after it go back to the head of the queue.
    bool RegisterTransactions();
    void RefreshButtons();

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Audio::AudioFeature> _audio{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onApplyPendingChanges;
    ItemsFeature::ChestItems _itemsInChests;
    ItemsFeature::ChestItems _itemsInChestsVisible;
    std::vector<std::pair<platform::Ref<Refs::ChestBtnRefs>, int>> _clickListeners;
};

} // namespace Items::Logic
