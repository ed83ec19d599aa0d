/*
 * Answers questions about the boards by scanning the shared state in _items, and changes that
 * state through a few direct writes and events. The two searches for a free cell consult both the
 * index and the spawn queue, so a cell promised to a waiting spawn is not handed out again.
 * Questions about sprites, names and prices all pass through one ItemsPresentation, built on
 * demand. The overlay calls reparent pictures between lists of layers while keeping their place on
 * screen. Within a frame, drawing comes first, then the delete key, then the check for a replaced
 * item array.
 */
#include "items/logic/ItemsUnsortedLogic.h"

#include "items/data/EnumText.h"
#include "items/data/IndexKeys.h"
#include "items/data/ItemSpawnData.h"
#include "items/refs/CellRefs.h"
#include "items/refs/FieldLayersRefs.h"
#include "items/refs/ItemRefs.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Items::Logic {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

void ItemsUnsortedLogic::OnAwake() {
    if (!_items)
        return;
    ItemsFeature& items = *_items;
    items.settings.Initialize();
    // Publishes a copy, so later edits to itemsInChests do not show in itemsInChestsVisible until
    // it is assigned again.
    items.itemsInChestsVisible = std::make_shared<const std::vector<Data::ItemInChestData>>(*items.itemsInChests);
    // Indexing reads the settings, so it has to follow Initialize.
    items.index.IndexSettings(items.settings);
}

void ItemsUnsortedLogic::OnUpdate() {
    if (!_items)
        return;
    DrawItems();
    DeleteSelectedItemOnKey();
    // Compares the array handles, not their contents: a view edited in place raises nothing. The
    // check stands after the delete key, so an array replaced by that deletion is announced in the
    // same frame.
    if (_items->items != _prevItems) {
        // Remembered before the event is raised, so if a listener replaces the array again, the
        // next frame still sees a difference and announces that one too.
        _prevItems = _items->items;
        _items->OnItemsListChanged.Invoke();
    }
}

const ItemsPresentation& ItemsUnsortedLogic::Presentation() const {
    // The wallets are passed as lambdas that ask the injection at each call, so building this
    // early does not require them to be resolved yet. The facade is dereferenced at once and must
    // already be there. The lambdas capture this, which ties the presentation to the lifetime of
    // this object.
    if (!_presentation)
        _presentation.emplace(
            *_items, [this] { return _experience.Get(); }, [this] { return _energy.Get(); },
            [this] { return _shop.Get(); });
    return *_presentation;
}

// ---- presentation -----------------------------------------------------------------------------------

std::string ItemsUnsortedLogic::GetItemSprite(ItemTypeAndLevel typeAndLevel, bool onlyClosed) const {
    return Presentation().GetItemSprite(typeAndLevel, onlyClosed);
}

std::string ItemsUnsortedLogic::GetItemSprite(const Data::ItemData& item, bool onlyClosed) const {
    return Presentation().GetItemSprite(item, onlyClosed);
}

std::string ItemsUnsortedLogic::GetItemName(ItemTypeAndLevel typeAndLevel, bool isShort) const {
    return Presentation().GetItemName(typeAndLevel, isShort);
}

std::string ItemsUnsortedLogic::ItemToString(ItemTypeAndLevel typeAndLevel) const {
    return Presentation().ItemToString(typeAndLevel);
}

std::string ItemsUnsortedLogic::ItemToString(const Data::ItemData& item) const {
    return Presentation().ItemToString(item);
}

std::string ItemsUnsortedLogic::ItemToString(const Refs::ItemRefs& item) const {
    return Presentation().ItemToString(*item.record);
}

int32_t ItemsUnsortedLogic::GetItemSellCost(ItemTypeAndLevel typeAndLevel) const {
    return Presentation().GetItemSellCost(typeAndLevel);
}

int32_t ItemsUnsortedLogic::GetItemSellCost(const Data::ItemData& item) const {
    return Presentation().GetItemSellCost(item);
}

const Settings::StoredItemsSettings* ItemsUnsortedLogic::GetStoredSettings(const Refs::ItemRefs& item) const {
    return Presentation().GetStoredSettings(*item.record);
}

const Settings::StoredItemsSettings* ItemsUnsortedLogic::GetStoredSettings(const Data::ItemData& item) const {
    return Presentation().GetStoredSettings(item);
}

const Settings::StoredItemsSettings* ItemsUnsortedLogic::GetStoredSettings(ItemTypeAndLevel typeAndLevel) const {
    return Presentation().GetStoredSettings(typeAndLevel);
}

int32_t ItemsUnsortedLogic::GetConsumeItemResultAmount(ItemTypeAndLevel typeAndLevel) const {
    return Presentation().GetConsumeItemResultAmount(typeAndLevel);
}

// A missing view is passed on as a null record, so callers may ask with no item at hand; the other
// overloads that take a view need a real one with a record.
bool ItemsUnsortedLogic::IsItemCanBeTransformed(const Refs::ItemRefs* item) const {
    return Presentation().IsItemCanBeTransformed(item ? item->record.get() : nullptr);
}

// ---- lookups ----------------------------------------------------------------------------------------

platform::Vector2 ItemsUnsortedLogic::GetCellPosition(EnumField field, Common::Vec2Int position) const {
    for (Refs::CellRefs* cell : _items->cells)
        if (cell->field == field && cell->position == position)
            return platform::ui::RectTransform::WorldPosition(cell->GetGameObject());
    // Unlike the free-cell searches, which return nullptr, a position outside the board ends in an
    // exception, so callers must pass coordinates of an existing cell.
    throw std::out_of_range(
        fmt::format("The board {0} has no cell ({1}, {2})", Data::EnumText(field), position.x, position.y));
}

// Matches by the address of the data object, so a copy with equal contents finds no view.
Refs::ItemRefs* ItemsUnsortedLogic::ToRefs(const Data::ItemData* data) const {
    for (Refs::ItemRefs* view : *_items->items)
        if (view->record->data.get() == data)
            return view;
    return nullptr;
}

// ---- free cells -------------------------------------------------------------------------------------

bool ItemsUnsortedLogic::IsSpawnTarget(EnumField field, Common::Vec2Int position) const {
    // Queue entries may be null or carry no data; those reserve no cell.
    for (const auto& request : _items->itemsToSpawn)
        if (request && request->data && request->data->field == field && request->data->position == position)
            return true;
    return false;
}

Refs::CellRefs* ItemsUnsortedLogic::GetClosestEmptyCell(EnumField field, Common::Vec2Int position,
                                                        Common::Vec2Int positionToIgnore) const {
    std::vector<std::pair<Refs::CellRefs*, float>> order;
    for (Refs::CellRefs* cell : _items->index.GetCells(field))
        order.emplace_back(cell, Common::Vec2Int::SqrDistance(cell->position, position));
    // Writing place + 1 < size, not place < size - 1, keeps the unsigned arithmetic from wrapping
    // when the board has no cells. Replacing this loop with a library sort can change which of
    // several equally near cells wins. For distances A=4, B=4, C=1 the first pass swaps A with C
    // and gives C, B, A, so B is offered before A, while a stable sort would give C, A, B.
    for (size_t place = 0; place + 1 < order.size(); ++place) {
        size_t smallest = place;
        for (size_t i = place + 1; i < order.size(); ++i)
            if (order[i].second < order[smallest].second)
                smallest = i;
        if (smallest != place)
            std::swap(order[place], order[smallest]);
    }
    // The sort ignores occupancy; cells are tested here from nearest outwards, so the search stops
    // at the first usable one. Comparing positions alone is enough for the ignored cell, since all
    // candidates belong to one board.
    for (const auto& [cell, distance] : order)
        if (cell->position != positionToIgnore && IsFreeForSearch(field, cell->position))
            return cell;
    return nullptr;
}

// Takes the first match in the order of the cells array, with no regard to distance.
Refs::CellRefs* ItemsUnsortedLogic::GetFreeCell(EnumField field) const {
    for (Refs::CellRefs* cell : _items->cells)
        if (cell->field == field && IsFreeForSearch(field, cell->position))
            return cell;
    return nullptr;
}

bool ItemsUnsortedLogic::IsFreeForSearch(EnumField field, Common::Vec2Int position) const {
    return !_items->index.RecordIn(field, position) && !IsSpawnTarget(field, position);
}

// Can be lower than what the searches would find: a cell whose item is being destroyed still has
// its view and is not counted, yet GetFreeCell may return it. A result of 0 therefore does not
// prove that a search returns nullptr.
int32_t ItemsUnsortedLogic::GetFreeCellsCount(EnumField field) const {
    int32_t count = 0;
    for (Refs::CellRefs* cell : _items->cells)
        if (cell->field == field && !cell->item && !IsSpawnTarget(field, cell->position))
            ++count;
    return count;
}

// ---- changes ----------------------------------------------------------------------------------------

void ItemsUnsortedLogic::ChangeField(EnumField newField) {
    ItemsFeature& items = *_items;
    if (newField == items.field)
        return;
    // Both fields are written before the event, so a listener that reads the facade sees the same
    // pair it receives as arguments. Choosing the board already shown returns above and raises
    // nothing.
    items.prevField = items.field;
    items.field = newField;
    items.OnFieldChanged.Invoke(items.prevField, items.field);
}

void ItemsUnsortedLogic::ReplaceItem(Refs::ItemRefs* item, ItemTypeAndLevel replaceTo) {
    if (!item || !item->record->data)
        return;
    // The board and position are read from the old record before it is destroyed. Nothing else is
    // carried over: repair, cooldown and stored-item state start as the ItemData constructor
    // leaves them, and the new item is Opened.
    auto data = std::make_shared<Data::ItemData>(replaceTo, item->record->data->field, item->record->data->position,
                                                 EnumItemAccessState::Opened);
    // The old item is destroyed before its successor is requested, because both use the same cell.
    _items->DestroyItem(item, 0.0f);
    _items->AddItemInSpawnOrder(std::make_shared<Data::ItemSpawnData>(data, Data::EnumItemSpawnReason::Respawn, 0.0f));
}

// ---- overlay ----------------------------------------------------------------------------------------

namespace {

// Returns the first entry for the board, or nullptr when there is none; the callers then leave the
// pictures where they are.
const Refs::FieldLayersRefs* LayersOf(const std::vector<platform::Ref<Refs::FieldLayersRefs>>& all, EnumField field) {
    for (const auto& entry : all)
        if (entry && entry->field == field)
            return entry.Get();
    return nullptr;
}

// Under another layer, where it was on screen.
void MoveUnder(platform::GameObject& object, platform::GameObject* layer) {
    if (!layer || object.Parent() == layer)
        return;
    // Read before the parent changes, since it is put back at the end.
    const platform::Vector2 at = platform::ui::RectTransform::WorldPosition(object);
    // A node stretched over its parent (a cell's tap catcher) keeps its size on screen, not the layer's.
    if (const platform::GameObject* parent = object.Parent()) {
        const platform::Rect from = platform::ui::RectTransform::WorldRect(*parent);
        const platform::Rect to = platform::ui::RectTransform::WorldRect(*layer);
        platform::Transform& t = object.GetTransform();
        // The anchor span says how much of the parent's width goes into the node's own. With
        // anchors 0 to 1, a parent 100 wide and a layer 1000 wide, size.x of 0 becomes -900, and
        // 1000 - 900 leaves the node 100 wide. With both anchors at one point the factor is 0 and
        // the size stays.
        t.size.x += (from.width - to.width) * (t.anchorMax.x - t.anchorMin.x);
        t.size.y += (from.height - to.height) * (t.anchorMax.y - t.anchorMin.y);
    }
    object.SetParent(layer);
    platform::ui::RectTransform::SetWorldPosition(object, at);
}

// How much larger the item under the finger is drawn: it is lifted off the board.
constexpr float CarriedScale = 1.2f;

// Looks at the direct parent only, which is where MoveUnder puts a picture.
bool IsOn(const platform::GameObject& picture, const std::vector<platform::Ref<platform::GameObject>>& layers) {
    for (const auto& layer : layers)
        if (picture.Parent() == layer.Get())
            return true;
    return false;
}

// Moves the item's pictures to the layers; a picture that comes onto or leaves the carried layers grows or
// shrinks back by the lift.
void MovePictures(Refs::ItemRefs& item, const std::vector<platform::Ref<platform::GameObject>>& layers,
                  const Refs::FieldLayersRefs& field) {
    // Compares addresses, so callers must pass the field's own carriedLayers vector; a copy with
    // the same layers would not be recognised and the pictures would not grow.
    const bool toCarried = &layers == &field.carriedLayers;
    // Picture k belongs on layer k; when the lists differ in length, the surplus pictures stay
    // where they are.
    for (size_t k = 0; k < item.toSetActive.size() && k < layers.size(); ++k) {
        platform::GameObject* picture = item.toSetActive[k].Get();
        // Skipping a picture already in place also keeps the scale right: repeated calls for a
        // carried item do not multiply by CarriedScale again.
        if (!picture || picture->Parent() == layers[k].Get())
            continue;
        // Has to be known before MoveUnder, which changes the parent this test reads.
        const bool fromCarried = IsOn(*picture, field.carriedLayers);
        MoveUnder(*picture, layers[k].Get());
        platform::Vector2& scale = picture->GetTransform().localScale;
        // The scale changes only when crossing between carried and other layers: 1.0 becomes 1.2
        // on the way up and 1.2 / 1.2 = 1.0 on the way back. Moves between the board and the
        // overlay leave it alone.
        if (toCarried && !fromCarried)
            scale = {scale.x * CarriedScale, scale.y * CarriedScale};
        else if (fromCarried && !toCarried)
            scale = {scale.x / CarriedScale, scale.y / CarriedScale};
    }
}

} // namespace

void ItemsUnsortedLogic::ShowItemOnOverlay(Refs::ItemRefs* item) {
    if (!item)
        return;
    // Set before the data check, so a record without data is marked as well, although no pictures
    // move for it.
    item->record->isOverCoverPrev = true;
    if (!item->record->data)
        return;
    // The item under the finger goes above every screen of the board, the others just above its cover.
    if (const Refs::FieldLayersRefs* layers = LayersOf(_items->fieldItemsLayers, item->record->data->field))
        MovePictures(*item,
                     item == _items->draggingItem && !layers->carriedLayers.empty() ? layers->carriedLayers
                                                                                    : layers->overlayLayers,
                     *layers);
}

void ItemsUnsortedLogic::HideItemFromOverlay(Refs::ItemRefs* item) {
    if (!item)
        return;
    item->record->SetOverCover(false);
    item->record->isOverCoverPrev = false;
    if (!item->record->data)
        return;
    // Going back to the ordinary layers also undoes the lift, as MovePictures sees for itself
    // whether a picture came from the carried ones.
    if (const Refs::FieldLayersRefs* layers = LayersOf(_items->fieldItemsLayers, item->record->data->field))
        MovePictures(*item, layers->layers, *layers);
}

void ItemsUnsortedLogic::ShowCellOnOverlay(Refs::CellRefs* cell) {
    if (!cell || !cell->tapCatcher)
        return;
    const Refs::FieldLayersRefs* layers = LayersOf(_items->fieldCellsLayers, cell->field);
    // The tap catcher goes on the second overlay layer; a board with fewer than two leaves it in
    // place.
    if (layers && layers->overlayLayers.size() > 1)
        MoveUnder(*cell->tapCatcher, layers->overlayLayers[1].Get());
}

void ItemsUnsortedLogic::HideCellFromOverlay(Refs::CellRefs* cell) {
    // Returns to the remembered parent. MoveUnder ignores a null parent, and does nothing if the
    // catcher never left.
    if (cell && cell->tapCatcher)
        MoveUnder(*cell->tapCatcher, cell->tapCatcherParent.Get());
}

// ---- per frame --------------------------------------------------------------------------------------

void ItemsUnsortedLogic::DrawItems() {
    // The loop keeps to the array taken here, even if the facade is given another one meanwhile.
    const ItemsFeature::ItemViewsArray all = _items->items;
    for (Refs::ItemRefs* view : *all) {
        if (!view->record->data)
            continue;
        const Data::ItemData& item = *view->record->data;
        // Compares the state last drawn with the current one, to avoid asking for a sprite each
        // frame. For the cooldown only the step between running and finished counts: 5 to 4
        // minutes redraws nothing, 1 to 0 does. Dragons are redrawn each frame. Any further state
        // that affects the sprite needs a place both here and among the drawn values below.
        const bool changed = view->drawnNeedRepair != item.needRepair ||
                             view->drawnStoredItemsCountLeft != item.StoredItemsCountLeft() ||
                             (view->drawnCooldownTimeLeftInMinutes <= 0) != (item.cooldownTimeLeftInMinutes <= 0) ||
                             view->drawnDisabled != item.disabled || !view->drawnAtLeastOnce ||
                             ItemsPresentation::IsDragon(item);
        if (!changed)
            continue;
        if (platform::ui::Image* image = view->itemImage.Get())
            image->sprite = Presentation().GetItemSprite(item, false);
        view->drawnStoredItemsCountLeft = item.StoredItemsCountLeft();
        // May grow old while a cooldown runs, which is harmless to the test above because it looks
        // only at whether the value is above zero.
        view->drawnCooldownTimeLeftInMinutes = item.cooldownTimeLeftInMinutes;
        view->drawnDisabled = item.disabled;
        view->drawnNeedRepair = item.needRepair;
        view->drawnAtLeastOnce = true;
    }
}

void ItemsUnsortedLogic::DeleteSelectedItemOnKey() {
    // A keyboard on a phone or a Chromebook must not delete the player's items: developer mode only.
    if (!framework::DevFeature::IsOn(_dev.Get()) || !_items->selectedCell)
        return;
    if (!GetEngine().GetInput().GetKeyDown(platform::KeyCode::Minus))
        return;
    const Refs::CellRefs& cell = *_items->selectedCell;
    // The list already holds one board's items, so the position alone identifies the item.
    // SelectionLogic drops the selection when the shown board changes.
    for (Refs::ItemRefs* view : _items->index.GetItems(_items->field))
        if (view->record->data && view->record->data->position == cell.position) {
            _items->DestroyItem(view, 0.0f);
            // Leaving at once means the loop does not go on over a list that DestroyItem may have
            // changed.
            return;
        }
}

} // namespace Items::Logic
