/*
 * Edits and lists the storage feature's two record lists. It raises no events itself:
 * StorageFeature does so after a true result, so calling Store or Remove directly would change the
 * lists unannounced. Records are matched by pointer, not by content.
 */
#include "items/inventory/StorageCallbacksLogic.h"

#include <algorithm>

namespace Storage {

bool StorageCallbacksLogic::Store(const ItemDataPtr& data) {
    StorageFeature& storage = *_storage;
    if (!data)
        return false;
    // One record in two cells would come back as two items.
    if (std::find(storage.storedItems.begin(), storage.storedItems.end(), data) != storage.storedItems.end() ||
        std::find(storage.bonusStoredItems.begin(), storage.bonusStoredItems.end(), data) !=
            storage.bonusStoredItems.end())
        return false;
    // With 8 opened cells and 7 records the eighth still fits here; a ninth goes on to the event
    // check.
    if (static_cast<int32_t>(storage.storedItems.size()) < storage.openedCellsCount) {
        storage.storedItems.push_back(data);
        return true;
    }
    if (storage.isEventInventoryActive) {
        storage.bonusStoredItems.push_back(data);
        return true;
    }
    return false;
}

bool StorageCallbacksLogic::Remove(const ItemDataPtr& data) {
    StorageFeature& storage = *_storage;
    for (StorageFeature::ItemList* list : {&storage.storedItems, &storage.bonusStoredItems}) {
        auto it = std::find(list->begin(), list->end(), data);
        if (it != list->end()) {
            list->erase(it);
            // Store refuses duplicates, so the first match is enough, and the erased iterator is
            // not used again.
            return true;
        }
    }
    return false;
}

const StorageCallbacksLogic::ItemList& StorageCallbacksLogic::GetItems() {
    // Clearing invalidates iterators from an earlier call, so a loop over the result must not call
    // this again.
    _items.clear();
    _items.insert(_items.end(), _storage->storedItems.begin(), _storage->storedItems.end());
    _items.insert(_items.end(), _storage->bonusStoredItems.begin(), _storage->bonusStoredItems.end());
    return _items;
}

} // namespace Storage
