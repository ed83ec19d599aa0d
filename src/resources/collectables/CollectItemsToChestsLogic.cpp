/*
 * Keeps a first-in, first-out queue between the chest batches taken in and the contents the player
 * sees. Handling a batch queues each item and either builds a piece for it or lands one item at
 * once. A landed piece says only that it was an item, so the queue alone decides which item
 * appears next.
 */
#include "resources/collectables/CollectItemsToChestsLogic.h"

#include "resources/collectables/CollectableRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Collectables {

CollectItemsToChestsLogic::CollectItemsToChestsLogic() = default;
CollectItemsToChestsLogic::~CollectItemsToChestsLogic() = default;

void CollectItemsToChestsLogic::OnAwake() {
    if (_collectables)
        _onCollected = _collectables->OnCollected.Subscribe([this](EnumCollectable type, int32_t) {
            if (type == EnumCollectable::Item)
                LandItem();
        });
    if (_items)
        _onChestBatchApplied = _items->OnChestBatchApplied.Subscribe(
            [this](const Items::Data::ItemsToChestTransaction& batch) { Handle(batch); });
}

void CollectItemsToChestsLogic::OnDestroyed() {
    _onCollected.Disconnect();
    _onChestBatchApplied.Disconnect();
}

void CollectItemsToChestsLogic::Handle(const Items::Data::ItemsToChestTransaction& transaction) {
    CollectableRefs* entry = nullptr;
    if (_collectables)
        for (const auto& candidate : _collectables->items) {
            CollectableRefs* refs = candidate.Get();
            // Unlike FindDestination, this match needs the board to be listed: an entry with an
            // empty list is passed over, and the entry's kind is not looked at.
            if (refs && std::find(refs->fields.begin(), refs->fields.end(), transaction.field) != refs->fields.end()) {
                entry = refs;
                break;
            }
        }
    const bool animated = transaction.withAnimation && entry && entry->parent && _core;
    std::vector<platform::GameObject*> pieces;
    for (const Items::Data::ItemInChestData& item : transaction.items) {
        _itemsFlyingToChest.push_back(item);
        if (!animated) {
            // This lands the oldest queued item, not necessarily the one just pushed. If A is
            // still flying when B comes without animation, A is shown now and B when A's piece
            // lands, which keeps the sending order.
            LandItem();
            continue;
        }
        platform::GameObject* piece = entry->parent->Instantiate(_collectables->settings.itemPiece);
        if (auto* image = piece->GetComponentInChildren<platform::ui::Image>(true))
            image->sprite = _items->GetItemSprite(item.item, true);
        piece->SetActive(true);
        pieces.push_back(piece);
    }
    // No amounts are passed, so each piece carries 1 and raises one landing, matching one queue
    // entry per item.
    if (animated)
        _core->ShowEffect(EnumCollectable::Item, transaction.field, pieces, entry->canvasToOverrideSorting.Get(),
                          transaction.spawnZones);
}

void CollectItemsToChestsLogic::LandItem() {
    if (_itemsFlyingToChest.empty() || !_items)
        return;
    auto visible = std::make_shared<std::vector<Items::Data::ItemInChestData>>(*_items->itemsInChestsVisible);
    visible->push_back(_itemsFlyingToChest.front());
    _itemsFlyingToChest.pop_front();
    // A new list, so the chest button sees the change.
    _items->itemsInChestsVisible = visible;
}

} // namespace Collectables
