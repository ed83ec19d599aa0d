#include "items/logic/ItemsUnsortedLogic.h"

#include "common/exceptions/ItemNotFoundException.h"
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
    _presentation.emplace(
        items, [this] { return _experience.Get(); }, [this] { return _energy.Get(); }, [this] { return _shop.Get(); });
    items.settings.Initialize();
    BindSlots(items);
}

void ItemsUnsortedLogic::OnDestroyed() {
    if (_items)
        UnbindSlots(*_items);
}

void ItemsUnsortedLogic::OnUpdate() {
    if (!_items)
        return;
    DrawItems();
    DeleteSelectedItemOnKey();
    if (_items->items != _prevItems) {
        _prevItems = _items->items;
        _items->OnItemsListChanged.Invoke();
    }
}

void ItemsUnsortedLogic::IndexSettings(ItemsFeature& items) {
    items.ItemsSettingsByTypes.clear();
    for (const Settings::ItemSettings& setting : items.settings.items)
        if (!items.ItemsSettingsByTypes.emplace(setting.type, &setting).second)
            throw std::runtime_error(fmt::format("Two item settings of the type {0}", Data::EnumText(setting.type)));
}

void ItemsUnsortedLogic::BindSlots(ItemsFeature& items) {
    const ItemsPresentation& shown = *_presentation;
    items.OnChangeFieldCallback = [this](EnumField f) { ChangeField(f); };
    items.GetItemsByFieldCallback = [this](EnumField f) -> const ItemsFeature::ItemViews& {
        return GetItemsByField(f);
    };
    items.GetItemsByAccessStateCallback = [this](EnumField f, EnumItemAccessState s) -> const ItemsFeature::ItemViews& {
        return GetItemsByAccessState(f, s);
    };
    items.GetItemsByTypeAndAccessStateCallback = [this](EnumField f, EnumItemType t,
                                                        EnumItemAccessState s) -> const ItemsFeature::ItemViews& {
        return GetItemsByTypeAndAccessState(f, t, s);
    };
    items.GetItemByPositionCallback = [this](EnumField f, Common::Vec2Int p) { return GetItemByPosition(f, p); };
    items.GetItemByTypeAndLevelAndAccessStateCallback = [this](EnumField f, ItemTypeAndLevel i, EnumItemAccessState s) {
        return GetItemsByTypeAndLevelAndAccessState(f, i, s);
    };
    items.GetCellsByFieldCallback = [this](EnumField f) { return GetCellsByField(f); };
    items.GetCellByPositionCallback = [this](EnumField f, Common::Vec2Int p) { return GetCellByPosition(f, p); };
    items.GetItemSettingsByTypeCallback = [this](EnumItemType t) { return GetItemSettingsByType(t); };
    items.GetCellPosition = [this](EnumField f, Common::Vec2Int p) { return GetCellPosition(f, p); };
    items.ToRefs = [this](const Data::ItemData* d) { return ToRefs(d); };
    items.GetItemSpriteByTypeAndLevel = [&shown](ItemTypeAndLevel i, bool s) { return shown.GetItemSprite(i, s); };
    items.GetItemSpriteByData = [&shown](const Data::ItemData& d, bool s) { return shown.GetItemSprite(d, s); };
    items.IsItemCanBeTransformed = [&shown](Refs::ItemRefs* i) { return shown.IsItemCanBeTransformed(i); };
    items.SecondsToStringEvent = &ItemsPresentation::SecondsToString;
    items.ItemTypeAndLevelToString = [&shown](ItemTypeAndLevel i) { return shown.ItemToString(i); };
    items.ItemDataToString = [&shown](const Data::ItemData& d) { return shown.ItemToString(d); };
    items.ItemRefsToString = [&shown](const Refs::ItemRefs& v) { return shown.ItemToString(v); };
    items.GetItemNameCallback = [&shown](ItemTypeAndLevel i, bool s) { return shown.GetItemName(i, s); };
    items.GetClosestEmptyCellEvent = [this](EnumField f, Common::Vec2Int p, Common::Vec2Int ignore) {
        return GetClosestEmptyCell(f, p, ignore);
    };
    items.GetItemTypeAndLevelSellCost = [&shown](ItemTypeAndLevel i) { return shown.GetItemSellCost(i); };
    items.GetItemDataSellCost = [&shown](const Data::ItemData& d) { return shown.GetItemSellCost(d); };
    items.GetStoredSettingsByRefs = [&shown](const Refs::ItemRefs& v) { return shown.GetStoredSettings(v); };
    items.GetStoredSettingsByData = [&shown](const Data::ItemData& d) { return shown.GetStoredSettings(d); };
    items.GetStoredSettingsByTypeAndLevel = [&shown](ItemTypeAndLevel i) { return shown.GetStoredSettings(i); };
    items.ShowItemOnOverlayCallback = [this](Refs::ItemRefs* i) { ShowItemOnOverlay(i); };
    items.HideItemFromOverlayCallback = [this](Refs::ItemRefs* i) { HideItemFromOverlay(i); };
    items.ShowCellOnOverlayCallback = [this](Refs::CellRefs* c) { ShowCellOnOverlay(c); };
    items.HideCellFromOverlayCallback = [this](Refs::CellRefs* c) { HideCellFromOverlay(c); };
    items.GetConsumeItemResultAmountCallback = [&shown](ItemTypeAndLevel i) {
        return shown.GetConsumeItemResultAmount(i);
    };
    items.itemsInChestsVisible = std::make_shared<const std::vector<Data::ItemInChestData>>(*items.itemsInChests);
    items.GetFreeCellCallback = [this](EnumField f) { return GetFreeCell(f); };
    items.GetFreeCellsCountCallback = [this](EnumField f) { return GetFreeCellsCount(f); };
    items.ReplaceItemCallback = [this](Refs::ItemRefs* i, ItemTypeAndLevel to) { ReplaceItem(i, to); };
    IndexSettings(items);
}

void ItemsUnsortedLogic::UnbindSlots(ItemsFeature& items) {
    items.OnChangeFieldCallback = nullptr;
    items.GetItemsByFieldCallback = nullptr;
    items.GetItemsByAccessStateCallback = nullptr;
    items.GetItemsByTypeAndAccessStateCallback = nullptr;
    items.GetItemByPositionCallback = nullptr;
    items.GetItemByTypeAndLevelAndAccessStateCallback = nullptr;
    items.GetCellsByFieldCallback = nullptr;
    items.GetCellByPositionCallback = nullptr;
    items.GetItemSettingsByTypeCallback = nullptr;
    items.GetCellPosition = nullptr;
    items.ToRefs = nullptr;
    items.GetItemSpriteByTypeAndLevel = nullptr;
    items.GetItemSpriteByData = nullptr;
    items.IsItemCanBeTransformed = nullptr;
    items.SecondsToStringEvent = nullptr;
    items.ItemTypeAndLevelToString = nullptr;
    items.ItemDataToString = nullptr;
    items.ItemRefsToString = nullptr;
    items.GetItemNameCallback = nullptr;
    items.GetClosestEmptyCellEvent = nullptr;
    items.GetItemTypeAndLevelSellCost = nullptr;
    items.GetItemDataSellCost = nullptr;
    items.GetStoredSettingsByRefs = nullptr;
    items.GetStoredSettingsByData = nullptr;
    items.GetStoredSettingsByTypeAndLevel = nullptr;
    items.ShowItemOnOverlayCallback = nullptr;
    items.HideItemFromOverlayCallback = nullptr;
    items.ShowCellOnOverlayCallback = nullptr;
    items.HideCellFromOverlayCallback = nullptr;
    items.GetConsumeItemResultAmountCallback = nullptr;
    items.GetFreeCellCallback = nullptr;
    items.GetFreeCellsCountCallback = nullptr;
    items.ReplaceItemCallback = nullptr;
}

// ---- lookups ----------------------------------------------------------------------------------------

const ItemsFeature::ItemViews& ItemsUnsortedLogic::GetItemsByField(EnumField field) const {
    auto it = _items->ItemsByField.find(field);
    return it == _items->ItemsByField.end() ? ItemsFeature::NoItems() : it->second;
}

const ItemsFeature::ItemViews& ItemsUnsortedLogic::GetItemsByAccessState(EnumField field,
                                                                         EnumItemAccessState accessState) const {
    auto it = _items->ItemsAccessState.find({field, accessState});
    return it == _items->ItemsAccessState.end() ? ItemsFeature::NoItems() : it->second;
}

const ItemsFeature::ItemViews& ItemsUnsortedLogic::GetItemsByTypeAndAccessState(EnumField field, EnumItemType type,
                                                                                EnumItemAccessState accessState) const {
    auto it = _items->ItemsByTypeAndAccessState.find({field, type, accessState});
    return it == _items->ItemsByTypeAndAccessState.end() ? ItemsFeature::NoItems() : it->second;
}

const ItemsFeature::ItemViews*
ItemsUnsortedLogic::GetItemsByTypeAndLevelAndAccessState(EnumField field, ItemTypeAndLevel typeAndLevel,
                                                         EnumItemAccessState accessState) const {
    auto it = _items->ItemsByTypeAndLevelAndAccessState.find({field, typeAndLevel, accessState});
    return it == _items->ItemsByTypeAndLevelAndAccessState.end() ? nullptr : &it->second;
}

Refs::ItemRefs* ItemsUnsortedLogic::GetItemByPosition(EnumField field, Common::Vec2Int position) const {
    auto it = _items->ItemsByPositions.find(Data::FieldAndPosition(field, position));
    return it == _items->ItemsByPositions.end() ? nullptr : it->second;
}

ItemsFeature::Cells ItemsUnsortedLogic::GetCellsByField(EnumField field) const {
    auto it = _items->CellsByField.find(field);
    return it == _items->CellsByField.end() ? ItemsFeature::Cells() : it->second;
}

Refs::CellRefs* ItemsUnsortedLogic::GetCellByPosition(EnumField field, Common::Vec2Int position) const {
    auto board = _items->CellsByPositions.find(field);
    if (board == _items->CellsByPositions.end())
        return nullptr;
    auto it = board->second.find(position);
    return it == board->second.end() ? nullptr : it->second;
}

const Settings::ItemSettings* ItemsUnsortedLogic::GetItemSettingsByType(EnumItemType type) const {
    if (type == EnumItemType::None)
        return nullptr;
    auto found = _items->ItemsSettingsByTypes.find(type);
    if (found == _items->ItemsSettingsByTypes.end())
        throw Common::Exceptions::ItemNotFoundException(type);
    return found->second;
}

platform::Vector2 ItemsUnsortedLogic::GetCellPosition(EnumField field, Common::Vec2Int position) const {
    for (Refs::CellRefs* cell : _items->cells)
        if (cell->field == field && cell->position == position)
            return platform::ui::RectTransform::WorldPosition(cell->GetGameObject());
    throw std::out_of_range(
        fmt::format("The board {0} has no cell ({1}, {2})", Data::EnumText(field), position.x, position.y));
}

Refs::ItemRefs* ItemsUnsortedLogic::ToRefs(const Data::ItemData* data) const {
    for (Refs::ItemRefs* view : *_items->items)
        if (view->data.get() == data)
            return view;
    return nullptr;
}

// ---- free cells -------------------------------------------------------------------------------------

bool ItemsUnsortedLogic::IsSpawnTarget(EnumField field, Common::Vec2Int position) const {
    for (const auto& request : _items->itemsToSpawn)
        if (request && request->data && request->data->field == field && request->data->position == position)
            return true;
    return false;
}

Refs::CellRefs* ItemsUnsortedLogic::GetClosestEmptyCell(EnumField field, Common::Vec2Int position,
                                                        Common::Vec2Int positionToIgnore) const {
    std::vector<std::pair<Refs::CellRefs*, float>> order;
    for (Refs::CellRefs* cell : GetCellsByField(field))
        order.emplace_back(cell, Common::Vec2Int::SqrDistance(cell->position, position));
    for (size_t place = 0; place + 1 < order.size(); ++place) {
        size_t smallest = place;
        for (size_t i = place + 1; i < order.size(); ++i)
            if (order[i].second < order[smallest].second)
                smallest = i;
        if (smallest != place)
            std::swap(order[place], order[smallest]);
    }
    for (const auto& [cell, distance] : order)
        if (cell->position != positionToIgnore && !GetItemByPosition(field, cell->position) &&
            !IsSpawnTarget(field, cell->position))
            return cell;
    return nullptr;
}

Refs::CellRefs* ItemsUnsortedLogic::GetFreeCell(EnumField field) const {
    for (Refs::CellRefs* cell : _items->cells)
        if (cell->field == field && !GetItemByPosition(field, cell->position) && !IsSpawnTarget(field, cell->position))
            return cell;
    return nullptr;
}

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
    items.prevField = items.field;
    items.field = newField;
    items.OnFieldChanged.Invoke(items.prevField, items.field);
}

void ItemsUnsortedLogic::ReplaceItem(Refs::ItemRefs* item, ItemTypeAndLevel replaceTo) {
    if (!item || !item->data)
        return;
    auto data = std::make_shared<Data::ItemData>(replaceTo, item->data->field, item->data->position,
                                                 EnumItemAccessState::Opened);
    _items->DestroyItem(item, 0.0f);
    _items->AddItemInSpawnOrder(std::make_shared<Data::ItemSpawnData>(data, Data::EnumItemSpawnReason::Respawn, 0.0f));
}

// ---- overlay ----------------------------------------------------------------------------------------

namespace {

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
    const platform::Vector2 at = platform::ui::RectTransform::WorldPosition(object);
    // A node stretched over its parent (a cell's tap catcher) keeps its size on screen, not the layer's.
    if (const platform::GameObject* parent = object.Parent()) {
        const platform::Rect from = platform::ui::RectTransform::WorldRect(*parent);
        const platform::Rect to = platform::ui::RectTransform::WorldRect(*layer);
        platform::Transform& t = object.GetTransform();
        t.size.x += (from.width - to.width) * (t.anchorMax.x - t.anchorMin.x);
        t.size.y += (from.height - to.height) * (t.anchorMax.y - t.anchorMin.y);
    }
    object.SetParent(layer);
    platform::ui::RectTransform::SetWorldPosition(object, at);
}

void MovePictures(Refs::ItemRefs& item, const std::vector<platform::Ref<platform::GameObject>>& layers) {
    for (size_t k = 0; k < item.toSetActive.size() && k < layers.size(); ++k)
        if (platform::GameObject* picture = item.toSetActive[k].Get())
            MoveUnder(*picture, layers[k].Get());
}

} // namespace

void ItemsUnsortedLogic::ShowItemOnOverlay(Refs::ItemRefs* item) {
    if (!item)
        return;
    item->isOverCoverPrev = true;
    if (!item->data)
        return;
    if (const Refs::FieldLayersRefs* layers = LayersOf(_items->fieldItemsLayers, item->data->field))
        MovePictures(*item, layers->overlayLayers);
}

void ItemsUnsortedLogic::HideItemFromOverlay(Refs::ItemRefs* item) {
    if (!item)
        return;
    item->isOverCover = false;
    item->isOverCoverPrev = false;
    if (!item->data)
        return;
    if (const Refs::FieldLayersRefs* layers = LayersOf(_items->fieldItemsLayers, item->data->field))
        MovePictures(*item, layers->layers);
}

void ItemsUnsortedLogic::ShowCellOnOverlay(Refs::CellRefs* cell) {
    if (!cell || !cell->tapCatcher)
        return;
    const Refs::FieldLayersRefs* layers = LayersOf(_items->fieldCellsLayers, cell->field);
    if (layers && layers->overlayLayers.size() > 1)
        MoveUnder(*cell->tapCatcher, layers->overlayLayers[1].Get());
}

void ItemsUnsortedLogic::HideCellFromOverlay(Refs::CellRefs* cell) {
    if (cell && cell->tapCatcher)
        MoveUnder(*cell->tapCatcher, cell->tapCatcherParent.Get());
}

// ---- per frame --------------------------------------------------------------------------------------

void ItemsUnsortedLogic::DrawItems() {
    const ItemsFeature::ItemViewsArray all = _items->items;
    for (Refs::ItemRefs* view : *all) {
        if (!view->data)
            continue;
        const Data::ItemData& item = *view->data;
        const bool changed = view->drawnNeedRepair != item.needRepair ||
                             view->drawnStoredItemsCountLeft != item.StoredItemsCountLeft() ||
                             (view->drawnCooldownTimeLeftInMinutes <= 0) != (item.cooldownTimeLeftInMinutes <= 0) ||
                             view->drawnDisabled != item.disabled || !view->drawnAtLeastOnce ||
                             ItemsPresentation::IsDragon(item);
        if (!changed)
            continue;
        if (platform::ui::Image* image = view->itemImage.Get())
            image->sprite = _presentation->GetItemSprite(item, false);
        view->drawnStoredItemsCountLeft = item.StoredItemsCountLeft();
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
    for (Refs::ItemRefs* view : GetItemsByField(_items->field))
        if (view->data && view->data->position == cell.position) {
            _items->DestroyItem(view, 0.0f);
            return;
        }
}

} // namespace Items::Logic
