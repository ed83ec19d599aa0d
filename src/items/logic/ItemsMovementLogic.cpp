/*
 * Turns drags reported by the cells' tap catchers into one carried item on the shared
 * `ItemsFeature`, then moves and layers the items once per update. The drag callbacks set or clear
 * `draggingItem` and queue the drop, while positions, overlay and sibling order wait for the
 * update. Each update ends by remembering the item list and the carried item, and the next one
 * compares against them to notice a pick-up, a release or a new list.
 */
#include "items/logic/ItemsMovementLogic.h"

#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"
#include "views/components/SpriteTapCatcher.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Items::Logic {

using Data::EnumItemAccessState;
using Data::EnumItemType;
using Tutorial::Data::EnumTutorialStepType;

// Covers items spawned from now on; those already on the board are picked up by the first
// PutItemOnOverlayCanvas.
void ItemsMovementLogic::OnAwake() {
    if (_items)
        _onSpawned = _items->OnAfterItemSpawned.Subscribe(
            [this](Data::BoardItem& item) { WatchOverlayOf(_items->ViewOf(item)); });
}

void ItemsMovementLogic::OnUpdate() {
    if (!_items)
        return;
    ConnectToCells();
    DragItem();
    // Must run before the ordering step: lowering an item sets `_needRefreshSiblings`, which
    // SetItemsSiblingIndex reads in the same update.
    PutItemOnOverlayCanvas();
    SetItemsSiblingIndex();
    UpdateTrails();
    // Stored last, because the steps above compare with the previous update's values; stored
    // earlier, a change would go unnoticed.
    _itemsList = _items->items;
    _draggingItem = _items->draggingItem;
}

void ItemsMovementLogic::OnDestroyed() {
    _onSpawned.Disconnect();
    // A view that has since been given another watcher is left alone.
    for (const platform::Ref<Refs::ItemRefs>& watched : _overlayWatched)
        if (Refs::ItemRefs* view = watched.Get(); view && view->OverlayWatcher() == this)
            view->WatchOverlay(nullptr);
    _overlayWatched.clear();
    _overlayChanged.clear();
    for (const Listening& entry : _listening)
        if (platform::GameObject* catcher = entry.catcher.Get())
            if (auto* tap = catcher->GetComponent<Common::SpriteTapCatcher>()) {
                tap->OnBeginDrag.RemoveListener(entry.beginDrag);
                tap->OnEndDrag.RemoveListener(entry.endDrag);
            }
    _listening.clear();
}

// Tried again each update until the board has cells, then done once. Cells without a catcher are
// skipped.
void ItemsMovementLogic::ConnectToCells() {
    if (_isConnectedToCellsTapCatchers || _items->cells.empty())
        return;
    for (Refs::CellRefs* cell : _items->cells) {
        platform::GameObject* catcher = cell->tapCatcher.Get();
        auto* tap = catcher ? catcher->GetComponent<Common::SpriteTapCatcher>() : nullptr;
        if (!tap)
            continue;
        // The callbacks hold a Ref instead of the raw pointer, so a cell that is gone arrives as
        // null.
        const platform::Ref<Refs::CellRefs> ref(cell);
        Listening entry{catcher};
        entry.beginDrag = tap->OnBeginDrag.AddListener([this, ref] { CellBeginDrag(ref.Get()); });
        entry.endDrag = tap->OnEndDrag.AddListener([this, ref] { CellEndDrag(ref.Get()); });
        _listening.push_back(entry);
    }
    _isConnectedToCellsTapCatchers = true;
}

void ItemsMovementLogic::CellBeginDrag(Refs::CellRefs* cell) {
    if (!_items || !cell)
        return;
    ItemsFeature& items = *_items;
    // A carried item blocks a second pick-up only while its record still has data of a real type;
    // one whose data has gone is simply replaced.
    if (items.draggingItem && items.draggingItem->record->data &&
        items.draggingItem->record->data->typeAndLevel.type != EnumItemType::None)
        return;
    Refs::ItemRefs* picked = nullptr;
    // Positions repeat between boards, so the field is compared too. If two items share the cell,
    // the first in the list is taken.
    for (Refs::ItemRefs* view : *items.items)
        if (view->record->data && view->record->data->field == cell->field &&
            view->record->data->position == cell->position) {
            picked = view;
            break;
        }
    if (!picked || picked->record->movingDisabled || picked->record->data->isRepairing ||
        picked->record->data->accessState != EnumItemAccessState::Opened)
        return;
    const EnumTutorialStepType step = _tutorial ? _tutorial->CurrentStepType() : EnumTutorialStepType::None;
    // During these tutorial steps nothing can be picked up while the FieldCover view is active.
    // Without a tutorial the step is None and this check never blocks.
    const bool usesStep = step == EnumTutorialStepType::Use || step == EnumTutorialStepType::ConsumeBean ||
                          step == EnumTutorialStepType::ConsumeApple;
    if (usesStep && _views && _views->IsActive(::Views::Data::EnumView::FieldCover))
        return;
    // Set before the event, so its listeners already see the item as carried.
    items.draggingItem = picked;
    items.OnBeginDrag.Invoke(*picked->record);
    picked->UpdateTrail(true);
    // Caught while sliding back: it stays where the finger caught it.
    for (const auto& node : picked->toMove)
        if (platform::GameObject* object = node.Get())
            platform::tween::Tweens::Kill(*object);
}

void ItemsMovementLogic::CellEndDrag(Refs::CellRefs* cell) {
    if (!_items || !_items->draggingItem)
        return;
    ItemsFeature& items = *_items;
    Refs::ItemRefs* released = items.draggingItem;
    // Cleared before the drop is queued and OnEndDrag is raised, so listeners find nothing
    // carried; `released` keeps the item for both calls.
    items.draggingItem = nullptr;
    items.PostDrop(released, cell);
    items.OnEndDrag.Invoke(*released->record);
}

void ItemsMovementLogic::DragItem() {
    Refs::ItemRefs* carried = _items->draggingItem;
    if (!carried)
        return;
    // Screen and board share one space: the finger's point is the item's place.
    const platform::Vector2 at = GetEngine().GetInput().PointerPosition();
    for (const auto& node : carried->toMove)
        if (platform::GameObject* object = node.Get())
            platform::ui::RectTransform::SetWorldPosition(*object, at);
    // Repeated every frame, since the ordering step sends the item's nodes to the front of the
    // sibling list when a drag starts.
    for (const auto& node : carried->toSetActive)
        if (platform::GameObject* object = node.Get())
            object->SetSiblingIndex(1000);
}

void ItemsMovementLogic::WatchOverlayOf(Refs::ItemRefs* view) {
    if (!view)
        return;
    if (view->OverlayWatcher() != this) {
        view->WatchOverlay(this);
        // A view can be watched anew after losing its watcher; the search keeps it from being
        // listed twice.
        const bool known = std::any_of(_overlayWatched.begin(), _overlayWatched.end(),
                                       [view](const platform::Ref<Refs::ItemRefs>& w) { return w.Get() == view; });
        if (!known)
            _overlayWatched.emplace_back(view);
    }
    LookAtOverlay(view);
}

void ItemsMovementLogic::OnOverlayMayChange(Refs::ItemRefs& view) {
    LookAtOverlay(&view);
}

void ItemsMovementLogic::LookAtOverlay(const Refs::ItemRefs* view) {
    // Null is ignored, so `draggingItem` can be passed unchecked.
    if (view && std::find(_overlayChanged.begin(), _overlayChanged.end(), view) == _overlayChanged.end())
        _overlayChanged.push_back(view);
}

void ItemsMovementLogic::PutItemOnOverlayCanvas() {
    ItemsFeature& items = *_items;
    // The items on the board before this logic woke are listened to from its first update.
    if (!_watchingEarlierItems) {
        _watchingEarlierItems = true;
        const ItemsFeature::ItemViewsArray earlier = items.items;
        for (Refs::ItemRefs* view : *earlier)
            WatchOverlayOf(view);
    }
    // The carried item is lifted every frame (a hint may have lowered it); the one let go is looked at once.
    LookAtOverlay(items.draggingItem);
    if (_draggingItem != items.draggingItem)
        LookAtOverlay(_draggingItem);
    if (_overlayChanged.empty())
        return;
    std::vector<const Refs::ItemRefs*> changed;
    // Emptied before the loop, so a view that reports a change while being shown or hidden is
    // queued for the next update and does not alter the list being searched.
    changed.swap(_overlayChanged);
    // In the board's order, as the drawing order of the layers depends on it; a view gone back to its pool
    // since it told is no longer on the list.
    const ItemsFeature::ItemViewsArray all = items.items;
    for (Refs::ItemRefs* view : *all) {
        if (std::find(changed.begin(), changed.end(), view) == changed.end())
            continue;
        if (view->record->data && view->record->data->typeAndLevel.type == EnumItemType::MandrakeLeaf)
            continue;
        const bool dragged = view == items.draggingItem;
        // The order of the cases matters. A carried item is raised before lowering is considered,
        // so a cleared cover flag cannot drop it from under the finger. An item with the flag now
        // off and previously on is lowered only if it is not sliding back; while it returns, it
        // stays on the overlay.
        if (view->record->IsOverCover() && !view->record->isOverCoverPrev)
            items.ShowItemOnOverlay(view);
        else if (dragged)
            items.ShowItemOnOverlay(view);
        else if (!view->record->IsOverCover() && view->record->isOverCoverPrev && !view->record->IsReturning()) {
            items.HideItemFromOverlay(view);
            _needRefreshSiblings = true;
        } else if (view->record->IsReturning())
            items.ShowItemOnOverlay(view);
    }
}

void ItemsMovementLogic::UpdateTrails() {
    const ItemsFeature& items = *_items;
    for (Refs::ItemRefs* view : *items.items)
        view->UpdateTrail(view == items.draggingItem);
}

void ItemsMovementLogic::SetItemsSiblingIndex() {
    ItemsFeature& items = *_items;
    // Reordering touches every item's nodes, so it runs only after a new list, a pick-up, a
    // release or a lowered item.
    if (items.items == _itemsList && items.draggingItem == _draggingItem && !_needRefreshSiblings)
        return;
    _needRefreshSiblings = false;
    std::vector<Refs::ItemRefs*> ordered;
    for (Refs::ItemRefs* view : *items.items) {
        if (!view->record->data)
            continue;
        const Data::ItemTypeAndLevel identity = view->record->data->typeAndLevel;
        // These keep whatever sibling place they have.
        if (identity.type == EnumItemType::MandrakeLeaf ||
            identity == Data::ItemTypeAndLevel(EnumItemType::Mandrake, 4))
            continue;
        ordered.push_back(view);
    }
    // Row by row: (2, 3) gives 23, (3, 3) gives 24 and (0, 4) gives 28. Rows stay apart only while
    // x is between 0 and 6.
    auto key = [](const Refs::ItemRefs* view) {
        return view->record->data->position.x + 7 * view->record->data->position.y;
    };
    // Stable, so items with equal keys, such as the same position on two boards, keep their list
    // order between runs.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const Refs::ItemRefs* a, const Refs::ItemRefs* b) { return key(a) < key(b); });
    // Each call puts its node ahead of the earlier ones, so the result is reversed: keys 23, 24,
    // 28 end up as 28, 24, 23 among siblings.
    for (Refs::ItemRefs* view : ordered)
        for (const auto& node : view->toSetActive)
            if (platform::GameObject* object = node.Get())
                object->SetAsFirstSibling();
}

} // namespace Items::Logic
