/*
 * Moves items into the chests and back out onto the board, and keeps the chest buttons in step.
 * Queued batches are drained by RegisterTransactions, once a frame and also when a save asks for
 * pending changes. Two lists are kept: itemsInChests is what the chests hold, and
 * itemsInChestsVisible is what the buttons show. A changed list is put in place as a new vector
 * and not edited, so OnUpdate can notice a change by comparing pointers. A tap leads to
 * ReleaseItem, which takes an entry out of both lists and queues its spawn.
 */
#include "items/logic/ChestsLogic.h"

#include "items/data/ItemSpawnData.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ChestBtnRefs.h"

#include "core/audio/SoundData.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Items::Logic {

using Data::ItemInChestData;

// Builds a new vector without the first entry of the same item and field, and leaves the old one
// intact for others who hold it. Of the entries A, B, A, removing A leaves B, A. When nothing
// matches, the chest keeps its pointer and the result is false.
bool ChestsLogic::RemoveFirst(ItemsFeature::ChestItems& chest, const ItemInChestData& entry) {
    const auto& entries = *chest;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const ItemInChestData& e) {
        return e.item == entry.item && e.field == entry.field;
    });
    if (it == entries.end())
        return false;
    auto remaining = std::make_shared<std::vector<ItemInChestData>>(entries.begin(), it);
    remaining->insert(remaining->end(), it + 1, entries.end());
    chest = std::move(remaining);
    return true;
}

void ChestsLogic::OnAwake() {
    if (!_items)
        return;
    for (const auto& button : _items->chestsBtns) {
        if (!button || !button->btn)
            continue;
        // The listener holds a reference and not a pointer, so a tap does nothing if the button
        // object has gone.
        const platform::Ref<Refs::ChestBtnRefs> held = button;
        const int id = button->btn->onClick.AddListener([this, held] {
            if (Refs::ChestBtnRefs* tapped = held.Get())
                ReleaseItem(tapped->field);
        });
        _clickListeners.emplace_back(button, id);
    }
    // A save in the frame of a batch (a quest's reward, then the quit) writes the chest with it.
    if (_saveAndLoad)
        _onApplyPendingChanges = _saveAndLoad->OnApplyPendingChanges.Subscribe([this](bool& applied) {
            // The flag is only ever raised here, never cleared, so that a true set by another
            // subscriber survives.
            if (RegisterTransactions())
                applied = true;
        });
}

// Both names point to the same vector after this. That is harmless because changes replace the
// vector: adding a batch to itemsInChests leaves the visible list as it was.
void ChestsLogic::OnStart() {
    // What was saved has landed long ago.
    if (_items)
        _items->itemsInChestsVisible = _items->itemsInChests;
}

void ChestsLogic::OnDestroyed() {
    _onApplyPendingChanges.Disconnect();
    for (auto& [button, id] : _clickListeners)
        if (button && button->btn)
            button->btn->onClick.RemoveListener(id);
    _clickListeners.clear();
}

void ChestsLogic::OnUpdate() {
    if (!_items)
        return;
    // Drained before the comparison, so a batch queued earlier is noticed in this same frame.
    RegisterTransactions();
    if (_items->itemsInChests != _itemsInChests || _items->itemsInChestsVisible != _itemsInChestsVisible)
        RefreshButtons();
    _itemsInChests = _items->itemsInChests;
    _itemsInChestsVisible = _items->itemsInChestsVisible;
}

// Applies the queued batches in order and tells whether there were any. A batch without items
// still counts: it is recorded and announced, but the chest list is left alone.
bool ChestsLogic::RegisterTransactions() {
    if (!_items)
        return false;
    ItemsFeature& items = *_items;
    std::vector<Data::ItemsToChestTransaction> batches = items.TakeQueuedChestBatches();
    for (size_t i = 0; i < batches.size(); ++i) {
        // The batch is moved into a shared object, which the record keeps while the events below
        // read from it.
        auto applied = std::make_shared<Data::ItemsToChestTransaction>(std::move(batches[i]));
        items.RecordChestBatch(applied, {});
        if (!applied->items.empty()) {
            auto all = std::make_shared<std::vector<ItemInChestData>>(*items.itemsInChests);
            all->insert(all->end(), applied->items.begin(), applied->items.end());
            items.itemsInChests = std::move(all);
        }
        try {
            // Sent after the new list is in place, so a handler that looks into the chest already
            // finds these entries. The event for the whole batch follows those for its items.
            for (const ItemInChestData& entry : applied->items)
                items.OnItemPlacedToChest.Invoke(entry);
            items.OnChestBatchApplied.Invoke(*applied);
        } catch (...) {
            // This batch is in the chest; the ones after it wait for the next drain rather than being lost.
            const auto rest = batches.begin() + static_cast<std::ptrdiff_t>(i + 1);
            // With three batches and an exception in the second (i = 1), the first two stay
            // applied and only the third goes back to the queue.
            items.ReturnChestBatches(std::vector<Data::ItemsToChestTransaction>(
                std::make_move_iterator(rest), std::make_move_iterator(batches.end())));
            // Rethrown once the rest is back in the queue, so the caller still learns of the
            // failure.
            throw;
        }
    }
    // Moving the batches out does not change the size of the vector, so this still tells whether
    // the queue held something.
    return !batches.empty();
}

// Works from the visible list alone, so an entry that is so far only in itemsInChests does not
// light up a button. The picture is that of the first visible entry for the button's field, the
// same one that ReleaseItem would take.
void ChestsLogic::RefreshButtons() {
    const ItemsFeature& items = *_items;
    for (const auto& button : items.chestsBtns) {
        if (!button)
            continue;
        const auto& visible = *items.itemsInChestsVisible;
        const auto next = std::find_if(visible.begin(), visible.end(),
                                       [&](const ItemInChestData& e) { return e.field == button->field; });
        const bool has = next != visible.end();
        if (button->btn)
            button->btn->GetGameObject().SetActive(has);
        if (button->hasRewardObj)
            button->hasRewardObj->SetActive(has);
        if (has && button->itemImage)
            button->itemImage->sprite = items.GetItemSprite(next->item, true);
    }
}

// With no visible entry or no free cell it returns before touching either list, so the item stays
// in its chest for a later tap.
void ChestsLogic::ReleaseItem(Data::EnumField field) {
    if (!_items)
        return;
    ItemsFeature& items = *_items;
    const auto& visible = *items.itemsInChestsVisible;
    const auto oldest =
        std::find_if(visible.begin(), visible.end(), [&](const ItemInChestData& e) { return e.field == field; });
    if (oldest == visible.end())
        return;
    Refs::CellRefs* cell = items.GetFreeCell(field);
    if (!cell)
        return;
    // Copied because RemoveFirst replaces the visible list, which may free the vector that the
    // iterator points into.
    const ItemInChestData entry = *oldest;
    // The entry leaves both lists together; left in the visible one, it would keep its button lit
    // and could be released a second time.
    RemoveFirst(items.itemsInChests, entry);
    RemoveFirst(items.itemsInChestsVisible, entry);
    auto data = std::make_shared<Data::ItemData>(entry.item, field, cell->position, Data::EnumItemAccessState::Opened);
    items.AddItemInSpawnOrder(std::make_shared<Data::ItemSpawnData>(data, Data::EnumItemSpawnReason::Chest, 0.0f));
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::DropFromChest, 1.0f});
}

} // namespace Items::Logic
