/*
 * Copies the inventory's state between StorageFeature and the storage member of the save root,
 * driven by the save and load events it subscribes to on waking. Saving overwrites that member
 * with the live lists and counts. Loading goes the other way, dropping null records and bringing
 * the counts into range on the way. Both directions do nothing without a save root and create the
 * member when it is absent.
 */
#include "items/inventory/StorageSaveAndLoadDataLogic.h"

#include "core/save/SavedValueRange.h"
#include "core/save/StoredData.h"
#include "items/data/ItemsStoredData.h"
#include "items/inventory/views/StorageViewRefs.h"
#include "items/storage/StorageStoredData.h"

#include "platform/core/Log.h"

#include <fmt/format.h>

namespace Storage {

// Without the save feature nothing is subscribed, which is why Save and Load use _saveAndLoad
// without testing it.
void StorageSaveAndLoadDataLogic::OnAwake() {
    if (!_saveAndLoad)
        return;
    _onSave = _saveAndLoad->OnSave.Subscribe([this] { Save(); });
    _onLoad = _saveAndLoad->OnLoad.Subscribe([this](bool complete) { Load(complete); });
}

void StorageSaveAndLoadDataLogic::OnDestroyed() {
    _onSave.Disconnect();
    _onLoad.Disconnect();
}

void StorageSaveAndLoadDataLogic::Save() {
    if (!_saveAndLoad->data)
        return;
    auto& record = _saveAndLoad->data->storage;
    if (!record)
        record = std::make_shared<Data::StorageStoredData>();
    record->items = _storage->storedItems;
    record->bonusItems = _storage->bonusStoredItems;
    record->openedCellsCount = _storage->openedCellsCount;
    record->purchasedAdditionalCells = _storage->purchasedAdditionalCells;
}

void StorageSaveAndLoadDataLogic::Load(bool) {
    if (!_saveAndLoad->data)
        return;
    auto& record = _saveAndLoad->data->storage;
    if (!record)
        record = std::make_shared<Data::StorageStoredData>();
    // The save form leaves an empty list out, so an empty list reads as a missing one: the live list stays.
    auto take = [this](const StorageFeature::ItemList& saved, StorageFeature::ItemList& live, const char* name) {
        if (saved.empty())
            return;
        live = saved;
        // Only the live copy is cleaned; the saved list keeps its null entries until the next save
        // replaces it. A list of nothing but nulls leaves the live list empty.
        if (std::erase(live, nullptr) > 0)
            platform::Log::Error(fmt::format("Inventory: empty entries in the saved \"{0}\" were left out", name),
                                 this);
    };
    take(record->items, _storage->storedItems, "items");
    take(record->bonusItems, _storage->bonusStoredItems, "bonusItems");
    // Both counts size the window's cells: out of range they are brought back (0 opened cells means the
    // settings' start count).
    SaveAndLoadData::ClampSavedValue(record->purchasedAdditionalCells, 0, StorageFeature::MaxPurchasedAdditionalCells,
                                     "storage.purchasedAdditionalCells", this);
    // The limit builds on the season pass cells, so those have to be clamped first. With a sheet
    // of 40 and 10 such cells, a saved count of 60 comes back as 50.
    const Refs::StorageViewRefs* view = _storage->view.Get();
    const int32_t sheet = view ? view->MaxCountSheet : Refs::StorageViewRefs::DefaultMaxCountSheet;
    SaveAndLoadData::ClampSavedValue(record->openedCellsCount, 0, sheet + record->purchasedAdditionalCells,
                                     "storage.openedCellsCount", this);
    _storage->openedCellsCount = record->openedCellsCount;
    _storage->purchasedAdditionalCells = record->purchasedAdditionalCells;
}

} // namespace Storage
