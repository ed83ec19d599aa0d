#include "items/inventory/StorageCallbacksLogic.h"

#include <algorithm>

namespace Storage {

void StorageCallbacksLogic::OnAwake() {
    _storage->OnAddItem = [this](const StorageFeature::ItemDataPtr& data) { return Store(data); };
    _storage->OnRemoveItem = [this](const StorageFeature::ItemDataPtr& data) { return Remove(data); };
    _storage->GetItemsCallback = [this]() -> const StorageFeature::ItemList& { return GetItems(); };
}

void StorageCallbacksLogic::OnDestroyed() {
    if (!_storage)
        return;
    _storage->OnAddItem = nullptr;
    _storage->OnRemoveItem = nullptr;
    _storage->GetItemsCallback = nullptr;
}

bool StorageCallbacksLogic::Store(const StorageFeature::ItemDataPtr& data) {
    StorageFeature& storage = *_storage;
    if (!data)
        return false;
    // One record in two cells would come back as two items.
    if (std::find(storage.storedItems.begin(), storage.storedItems.end(), data) != storage.storedItems.end() ||
        std::find(storage.bonusStoredItems.begin(), storage.bonusStoredItems.end(), data) !=
            storage.bonusStoredItems.end())
        return false;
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

bool StorageCallbacksLogic::Remove(const StorageFeature::ItemDataPtr& data) {
    StorageFeature& storage = *_storage;
    for (StorageFeature::ItemList* list : {&storage.storedItems, &storage.bonusStoredItems}) {
        auto it = std::find(list->begin(), list->end(), data);
        if (it != list->end()) {
            list->erase(it);
            return true;
        }
    }
    return false;
}

const StorageFeature::ItemList& StorageCallbacksLogic::GetItems() {
    _items.clear();
    _items.insert(_items.end(), _storage->storedItems.begin(), _storage->storedItems.end());
    _items.insert(_items.end(), _storage->bonusStoredItems.begin(), _storage->bonusStoredItems.end());
    return _items;
}

} // namespace Storage
