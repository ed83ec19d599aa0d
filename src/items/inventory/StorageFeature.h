// The inventory's facade: its settings and scene references, the records in the opened cells and in the
// event cells, the cell counts, and the events that announce what was stored and removed. It holds the
// state; storing, removing and listing are asked of IStorageLists (StorageCallbacksLogic, found by
// injection; with none on the scene each such call logs once, a store or removal is refused and the list
// is empty), StorageBaseLogic stops and resumes the stored items' timers, the window logics draw it.
//
// Other features store, remove and read items only through AddItem, RemoveItem and Items.
#pragma once

#include "framework/Event.h"
#include "items/data/ItemData.h"
#include "items/inventory/IStorageLists.h"
#include "items/inventory/StorageResourcesSettings.h"
#include "items/inventory/StorageSettings.h"

#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Storage::Refs {
class OpenStorageBtnRefs;
class StorageViewRefs;
} // namespace Storage::Refs

namespace Storage {

class StorageFeature : public framework::SingleBehaviour {
public:
    using ItemDataPtr = IStorageLists::ItemDataPtr;
    using ItemList = IStorageLists::ItemList;

    // The event cells open while a game event runs.
    static constexpr int32_t EventCellsCount = 3;

    StorageFeature();
    ~StorageFeature() override;

    // --- events ---
    framework::Event<const ItemDataPtr&> OnItemAdded;
    framework::Event<const ItemDataPtr&> OnItemRemoved;
    // After a store or a removal.
    framework::Event<const ItemDataPtr&> OnItemsChanged;
    // A cell was added (a purchase or a season pass).
    framework::Event<> OnCellUnlocked;
    // The window has redrawn its cells.
    framework::Event<> OnItemsViewsUpdated;

    // --- settings and scene references ---
    Settings::StorageSettings settings;
    platform::Ref<Refs::OpenStorageBtnRefs> openBtn;
    platform::Ref<Refs::StorageViewRefs> view;
    Settings::StorageResourcesSettings resourcesSettings;

    // --- state ---
    // The records in the opened cells and in the event cells, in cell order.
    ItemList storedItems;
    ItemList bonusStoredItems;
    int32_t openedCellsCount = 0;
    // The inventory may be used (player level above 0).
    bool isUnlocked = false;
    // Cells granted by season passes; they raise the number of cells that can still be bought.
    int32_t purchasedAdditionalCells = 0;
    // The most cells season passes may have added; a saved count above it is damaged.
    static constexpr int32_t MaxPurchasedAdditionalCells = 100;
    // A game event runs and the event cells take items; kept up to date every frame.
    bool isEventInventoryActive = false;

    // --- operations ---
    // Stores the record; false (and nothing raised) when the inventory refused it.
    bool AddItem(const ItemDataPtr& data);
    // Takes the record out; false (and nothing raised) when the inventory does not hold it.
    bool RemoveItem(const ItemDataPtr& data);
    // Every stored record, opened cells first. One shared list, refilled on every read: finish walking it
    // before anything reads it again, and walk a copy to remove items.
    const ItemList& Items() const;
    int32_t AvailableCellsCount() const;
    int32_t UsedCellsCount() const;

private:
    IStorageLists* Lists(const char* operation) const {
        return _missing.Find(_lists, operation, "IStorageLists", this);
    }

    framework::Inject<IStorageLists> _lists{this};
    framework::MissingImplementation _missing{"StorageFeature"};
};

} // namespace Storage
