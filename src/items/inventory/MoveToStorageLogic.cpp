/*
 * Decides whether a released item goes into the inventory, and carries out the move. ClaimsDrop
 * checks the record, then whether it is stored already, then CanStore, and only after AddItem
 * succeeds does it destroy the view and queue the sound. A refusal at any step therefore leaves
 * the item on the board.
 */
#include "items/inventory/MoveToStorageLogic.h"

#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/settings/ItemSettings.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Storage {

using Items::Refs::ItemRefs;
using Tutorial::Data::EnumTutorialStepType;

void MoveToStorageLogic::OnAwake() {
    // ClaimsDrop uses _items unchecked, which holds because the listener is registered only when
    // it is present.
    if (_items)
        _claim = _items->AddDropClaimListener(*this);
}

void MoveToStorageLogic::OnDestroyed() {
    _claim.Disconnect();
}

bool MoveToStorageLogic::ClaimsDrop(ItemRefs* released) {
    if (!released || released->IsDestroyed() || !released->record->data)
        return false;
    // Taken already: its record is in the inventory (a record is never on a board and stored at once).
    const StorageFeature& storage = *_storage;
    const auto& data = released->record->data;
    if (std::find(storage.storedItems.begin(), storage.storedItems.end(), data) != storage.storedItems.end() ||
        std::find(storage.bonusStoredItems.begin(), storage.bonusStoredItems.end(), data) !=
            storage.bonusStoredItems.end())
        return true;
    // Tested after the search above, so a view already marked for destruction still answers true
    // when its record is stored.
    if (released->record->needToDestroy || !CanStore(*released->record))
        return false;
    if (!_storage->AddItem(data))
        return false;
    _items->DestroyItem(released, 0.0f);
    if (_audio)
        _audio->soundsToPlay.push_back({Audio::Data::EnumSound::ItemToStorage, 1.0f});
    return true;
}

bool MoveToStorageLogic::CanStore(const Items::Data::BoardItem& released) const {
    const StorageFeature& storage = *_storage;
    if (!storage.isUnlocked)
        return false;
    if (_tutorial && _tutorial->CurrentStepType() != EnumTutorialStepType::None &&
        _tutorial->CurrentStepType() != EnumTutorialStepType::DragToStorage)
        return false;
    // The item's own settings come first, then a lookup by type; with neither, the item counts as
    // storable.
    const Items::Settings::ItemSettings* settings =
        released.settings ? released.settings : _items->GetSettings(released.data->typeAndLevel.type);
    if (settings && settings->moveToStorageDisabled)
        return false;
    return IsOverButton() && storage.UsedCellsCount() < storage.AvailableCellsCount();
}

// Tests the pointer's current position, not the item's, so an item that merely overlaps the button
// is not stored.
bool MoveToStorageLogic::IsOverButton() const {
    const Refs::OpenStorageBtnRefs* button = _storage->openBtn.Get();
    if (!button || !button->zone)
        return false;
    const platform::Vector2 pointer = GetEngine().GetInput().PointerPosition();
    return platform::ui::RectTransform::ContainsScreenPoint(*button->zone, pointer);
}

} // namespace Storage
