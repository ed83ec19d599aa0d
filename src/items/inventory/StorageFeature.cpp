/*
 * Passes changes to the list rules and announces only the accepted ones, the specific event before
 * OnItemsChanged.
 */
#include "items/inventory/StorageFeature.h"

#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "items/inventory/views/StorageViewRefs.h"

namespace Storage {

StorageFeature::StorageFeature() = default;
StorageFeature::~StorageFeature() = default;

bool StorageFeature::AddItem(const ItemDataPtr& data) {
    IStorageLists* lists = Lists("AddItem");
    if (!lists || !lists->Store(data))
        return false;
    // The record is already in its list when handlers run.
    OnItemAdded.Invoke(data);
    OnItemsChanged.Invoke(data);
    return true;
}

bool StorageFeature::RemoveItem(const ItemDataPtr& data) {
    IStorageLists* lists = Lists("RemoveItem");
    if (!lists || !lists->Remove(data))
        return false;
    // EventStorageLogic may fill the freed cell during this event, before OnItemsChanged goes out.
    OnItemRemoved.Invoke(data);
    OnItemsChanged.Invoke(data);
    return true;
}

const StorageFeature::ItemList& StorageFeature::Items() const {
    // Static, so the returned reference stays valid.
    static const ItemList none;
    IStorageLists* lists = Lists("Items");
    return lists ? lists->GetItems() : none;
}

int32_t StorageFeature::AvailableCellsCount() const {
    return isEventInventoryActive ? openedCellsCount + EventCellsCount : openedCellsCount;
}

// Must follow the same flag as AvailableCellsCount: after an event, leftovers are not counted
// against the opened cells.
int32_t StorageFeature::UsedCellsCount() const {
    const auto stored = static_cast<int32_t>(storedItems.size());
    return isEventInventoryActive ? stored + static_cast<int32_t>(bonusStoredItems.size()) : stored;
}

} // namespace Storage
