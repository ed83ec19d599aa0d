/*
 * Answers the board's queries from the indexes and settings held by the shared ItemsFeature.
 * Waking builds the settings index first and then hangs lambdas on the facade slots that are still
 * empty, so callers reach the methods here through the facade. Lookups read the facade's live
 * containers; the free-cell searches also consult the spawn queue, so that a cell promised to a
 * coming item is not handed out twice. Pictures, names, tables and prices start from the settings
 * of the item's type. Its own state is the last item array it saw and the resets for the slots it
 * bound.
 */
#include "items/logic/ItemsDefaultQueriesLogic.h"

#include "common/exceptions/ItemNotFoundException.h"
#include "items/data/EnumText.h"
#include "items/data/IndexKeys.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemsPlayerLevel.h"
#include "items/refs/CellRefs.h"
#include "items/refs/ItemRefs.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Items::Logic {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

namespace {

// Binds a slot only when no other logic has; remembers how to unbind it.
template <class Slot, class Function>
void BindIfEmpty(Slot& slot, Function&& function, std::vector<std::function<void()>>& unbind) {
    // A slot filled earlier gets no reset entry either, so OnDestroyed leaves that other binding
    // alone.
    if (slot)
        return;
    slot = std::forward<Function>(function);
    unbind.push_back([&slot] { slot = nullptr; });
}

} // namespace

// The settings index has to be ready before the slots are bound, as several of them search it.
// itemsInChests must already point at a list, because it is dereferenced here.
void ItemsDefaultQueriesLogic::OnAwake() {
    if (!_items)
        return;
    ItemsFeature& items = *_items;
    IndexSettings(items);
    items.itemsInChestsVisible = std::make_shared<const std::vector<Data::ItemInChestData>>(*items.itemsInChests);
    BindSlots(items);
}

// The bound lambdas hold this object's address, so they are removed before it goes. If the facade
// went first, the resets are dropped without running, since they refer to slots inside it.
void ItemsDefaultQueriesLogic::OnDestroyed() {
    if (_items)
        for (const auto& reset : _unbind)
            reset();
    _unbind.clear();
}

// Compares the array handle with the last one seen, not the views in it: an edit in place raises
// nothing, and several replacements between two frames raise one event.
void ItemsDefaultQueriesLogic::OnUpdate() {
    if (!_items || _items->items == _lastItems)
        return;
    // Stored before the event, so that a listener that swaps the array again gets another event in
    // the next frame.
    _lastItems = _items->items;
    _items->OnItemsListChanged.Invoke();
}

// The index holds pointers into settings.items, so that container must not be resized or reordered
// once the index is filled. An index that is already filled is kept, though the settings are
// initialised again.
void ItemsDefaultQueriesLogic::IndexSettings(ItemsFeature& items) {
    items.settings.Initialize();
    if (!items.ItemsSettingsByTypes.empty())
        return;
    for (const Settings::ItemSettings& setting : items.settings.items)
        if (!items.ItemsSettingsByTypes.emplace(setting.type, &setting).second)
            throw std::runtime_error(fmt::format("Two item settings of the type {0}", Data::EnumText(setting.type)));
}

void ItemsDefaultQueriesLogic::BindSlots(ItemsFeature& items) {
    auto& unbind = _unbind;
    BindIfEmpty(
        items.OnChangeFieldCallback, [this](EnumField f) { ChangeField(f); }, unbind);
    // The reference return type has to be written out: a deduced one would make the lambda return
    // a copy of the list.
    BindIfEmpty(
        items.GetItemsByFieldCallback,
        [this](EnumField f) -> const ItemsFeature::ItemViews& { return GetItemsByField(f); }, unbind);
    BindIfEmpty(
        items.GetItemsByAccessStateCallback,
        [this](EnumField f, EnumItemAccessState s) -> const ItemsFeature::ItemViews& {
            return GetItemsByAccessState(f, s);
        },
        unbind);
    BindIfEmpty(
        items.GetItemsByTypeAndAccessStateCallback,
        [this](EnumField f, EnumItemType t, EnumItemAccessState s) -> const ItemsFeature::ItemViews& {
            return GetItemsByTypeAndAccessState(f, t, s);
        },
        unbind);
    BindIfEmpty(
        items.GetItemByTypeAndLevelAndAccessStateCallback,
        [this](EnumField f, ItemTypeAndLevel i, EnumItemAccessState s) {
            return GetItemsByTypeAndLevelAndAccessState(f, i, s);
        },
        unbind);
    BindIfEmpty(
        items.GetItemByPositionCallback, [this](EnumField f, Common::Vec2Int p) { return GetItemByPosition(f, p); },
        unbind);
    BindIfEmpty(
        items.GetCellsByFieldCallback, [this](EnumField f) { return GetCellsByField(f); }, unbind);
    BindIfEmpty(
        items.GetCellByPositionCallback, [this](EnumField f, Common::Vec2Int p) { return GetCellByPosition(f, p); },
        unbind);
    BindIfEmpty(
        items.GetItemSettingsByTypeCallback,
        [this](EnumItemType t) -> const Settings::ItemSettings* {
            // None gives null, whereas any other type missing from the index throws, so null here
            // means None and nothing else.
            if (t == EnumItemType::None)
                return nullptr;
            auto found = _items->ItemsSettingsByTypes.find(t);
            if (found == _items->ItemsSettingsByTypes.end())
                throw Common::Exceptions::ItemNotFoundException(t);
            return found->second;
        },
        unbind);
    BindIfEmpty(
        items.GetCellPosition, [this](EnumField f, Common::Vec2Int p) { return GetCellPosition(f, p); }, unbind);
    BindIfEmpty(
        items.ToRefs, [this](const Data::ItemData* d) { return ToRefs(d); }, unbind);
    BindIfEmpty(
        items.GetItemSpriteByTypeAndLevel, [this](ItemTypeAndLevel i, bool s) { return GetItemSprite(i, s); }, unbind);
    BindIfEmpty(
        items.GetItemSpriteByData, [this](const Data::ItemData& d, bool s) { return GetItemSprite(d, s); }, unbind);
    BindIfEmpty(
        items.IsItemCanBeTransformed, [this](Refs::ItemRefs* i) { return IsItemCanBeTransformed(i); }, unbind);
    BindIfEmpty(
        items.ItemTypeAndLevelToString, [this](ItemTypeAndLevel i) { return ItemToString(i); }, unbind);
    BindIfEmpty(
        items.ItemDataToString, [this](const Data::ItemData& d) { return ItemToString(d.typeAndLevel); }, unbind);
    BindIfEmpty(
        items.ItemRefsToString,
        [](const Refs::ItemRefs& view) {
            // A view without data or settings still gets a text: level 5 with the id abc reads
            // 5-abc, and a view with neither reads 0-.
            const int32_t level = view.data ? view.data->typeAndLevel.level : 0;
            return fmt::format("{0}-{1}", level, view.settings ? view.settings->id : std::string());
        },
        unbind);
    BindIfEmpty(
        items.GetItemNameCallback, [this](ItemTypeAndLevel i, bool s) { return GetItemName(i, s); }, unbind);
    BindIfEmpty(
        items.GetClosestEmptyCellEvent,
        [this](EnumField f, Common::Vec2Int p, Common::Vec2Int ignore) { return GetClosestEmptyCell(f, p, ignore); },
        unbind);
    BindIfEmpty(
        items.GetItemTypeAndLevelSellCost, [this](ItemTypeAndLevel i) { return GetItemSellCost(i); }, unbind);
    BindIfEmpty(
        items.GetItemDataSellCost, [this](const Data::ItemData& d) { return GetItemSellCost(d); }, unbind);
    BindIfEmpty(
        items.GetStoredSettingsByRefs,
        [this](const Refs::ItemRefs& view) -> const Settings::StoredItemsSettings* {
            return view.data ? GetStoredSettings(*view.data) : nullptr;
        },
        unbind);
    BindIfEmpty(
        items.GetStoredSettingsByData, [this](const Data::ItemData& d) { return GetStoredSettings(d); }, unbind);
    BindIfEmpty(
        items.GetStoredSettingsByTypeAndLevel, [this](ItemTypeAndLevel i) { return GetStoredSettings(i); }, unbind);
    BindIfEmpty(
        items.GetFreeCellCallback, [this](EnumField f) { return GetFreeCell(f); }, unbind);
    BindIfEmpty(
        items.GetFreeCellsCountCallback, [this](EnumField f) { return GetFreeCellsCount(f); }, unbind);
    BindIfEmpty(
        items.ReplaceItemCallback, [this](Refs::ItemRefs* i, ItemTypeAndLevel to) { ReplaceItem(i, to); }, unbind);
}

// ---- lookups ----------------------------------------------------------------------------------------

const ItemsFeature::ItemViews& ItemsDefaultQueriesLogic::GetItemsByField(EnumField field) const {
    // A board without an entry gives NoItems(), so the result can be looped over without a check.
    auto it = _items->ItemsByField.find(field);
    return it == _items->ItemsByField.end() ? ItemsFeature::NoItems() : it->second;
}

const ItemsFeature::ItemViews& ItemsDefaultQueriesLogic::GetItemsByAccessState(EnumField field,
                                                                               EnumItemAccessState accessState) const {
    auto it = _items->ItemsAccessState.find({field, accessState});
    return it == _items->ItemsAccessState.end() ? ItemsFeature::NoItems() : it->second;
}

const ItemsFeature::ItemViews&
ItemsDefaultQueriesLogic::GetItemsByTypeAndAccessState(EnumField field, EnumItemType type,
                                                       EnumItemAccessState accessState) const {
    auto it = _items->ItemsByTypeAndAccessState.find({field, type, accessState});
    return it == _items->ItemsByTypeAndAccessState.end() ? ItemsFeature::NoItems() : it->second;
}

// Unlike the other list lookups this gives null for a key without an entry, so callers must check
// before using it.
const ItemsFeature::ItemViews*
ItemsDefaultQueriesLogic::GetItemsByTypeAndLevelAndAccessState(EnumField field, ItemTypeAndLevel typeAndLevel,
                                                               EnumItemAccessState accessState) const {
    auto it = _items->ItemsByTypeAndLevelAndAccessState.find({field, typeAndLevel, accessState});
    return it == _items->ItemsByTypeAndLevelAndAccessState.end() ? nullptr : &it->second;
}

Refs::ItemRefs* ItemsDefaultQueriesLogic::GetItemByPosition(EnumField field, Common::Vec2Int position) const {
    auto it = _items->ItemsByPositions.find(Data::FieldAndPosition(field, position));
    return it == _items->ItemsByPositions.end() ? nullptr : it->second;
}

ItemsFeature::Cells ItemsDefaultQueriesLogic::GetCellsByField(EnumField field) const {
    auto it = _items->CellsByField.find(field);
    return it == _items->CellsByField.end() ? ItemsFeature::Cells() : it->second;
}

Refs::CellRefs* ItemsDefaultQueriesLogic::GetCellByPosition(EnumField field, Common::Vec2Int position) const {
    auto board = _items->CellsByPositions.find(field);
    if (board == _items->CellsByPositions.end())
        return nullptr;
    auto it = board->second.find(position);
    return it == board->second.end() ? nullptr : it->second;
}

// Throws for a cell that does not exist, where GetCellByPosition gives null. The result is the
// world position of the cell's object, not a grid position.
platform::Vector2 ItemsDefaultQueriesLogic::GetCellPosition(EnumField field, Common::Vec2Int position) const {
    for (Refs::CellRefs* cell : _items->cells)
        if (cell->field == field && cell->position == position)
            return platform::ui::RectTransform::WorldPosition(cell->GetGameObject());
    throw std::out_of_range(
        fmt::format("The board {0} has no cell ({1}, {2})", Data::EnumText(field), position.x, position.y));
}

// Matches by address, so a copy of the data with equal values finds nothing.
Refs::ItemRefs* ItemsDefaultQueriesLogic::ToRefs(const Data::ItemData* data) const {
    for (Refs::ItemRefs* view : *_items->items)
        if (view->data.get() == data)
            return view;
    return nullptr;
}

// ---- free cells -------------------------------------------------------------------------------------

bool ItemsDefaultQueriesLogic::IsSpawnTarget(EnumField field, Common::Vec2Int position) const {
    // A queued item may not be in the position index yet, and its cell would look free without
    // this check.
    for (const auto& request : _items->itemsToSpawn)
        if (request && request->data && request->data->field == field && request->data->position == position)
            return true;
    return false;
}

// Distance is measured to position; positionToIgnore is merely passed over. Gives null when the
// board has no entry or no cell qualifies.
Refs::CellRefs* ItemsDefaultQueriesLogic::GetClosestEmptyCell(EnumField field, Common::Vec2Int position,
                                                              Common::Vec2Int positionToIgnore) const {
    auto board = _items->CellsByField.find(field);
    if (board == _items->CellsByField.end())
        return nullptr;
    std::vector<std::pair<Refs::CellRefs*, float>> order;
    order.reserve(board->second.size());
    for (Refs::CellRefs* cell : board->second)
        order.emplace_back(cell, Common::Vec2Int::SqrDistance(cell->position, position));
    for (size_t place = 0; place + 1 < order.size(); ++place) {
        // The strict comparison picks the earliest of equal distances, yet the exchange can still
        // reorder the others: A, B and C at 4, 4 and 1 become C, B, A, so B is tried before A. A
        // stable sort would give C, A, B and send items to other cells.
        size_t smallest = place;
        for (size_t i = place + 1; i < order.size(); ++i)
            if (order[i].second < order[smallest].second)
                smallest = i;
        if (smallest != place)
            std::swap(order[place], order[smallest]);
    }
    // Filtering has to follow the sort: dropping occupied cells earlier would change the exchanges
    // and with them the order of equal distances.
    for (const auto& [cell, distance] : order)
        if (cell->position != positionToIgnore && !GetItemByPosition(field, cell->position) &&
            !IsSpawnTarget(field, cell->position))
            return cell;
    return nullptr;
}

// Takes the first match in the order of the facade's cell list, with no regard to distance.
Refs::CellRefs* ItemsDefaultQueriesLogic::GetFreeCell(EnumField field) const {
    for (Refs::CellRefs* cell : _items->cells)
        if (cell->field == field && !GetItemByPosition(field, cell->position) && !IsSpawnTarget(field, cell->position))
            return cell;
    return nullptr;
}

// Occupancy comes from the cell's own item pointer here, while GetFreeCell asks the position
// index. The count and the search agree only as long as both are kept in step.
int32_t ItemsDefaultQueriesLogic::GetFreeCellsCount(EnumField field) const {
    int32_t count = 0;
    for (Refs::CellRefs* cell : _items->cells)
        if (cell->field == field && !cell->item && !IsSpawnTarget(field, cell->position))
            ++count;
    return count;
}

// ---- pictures, texts, tables, prices ----------------------------------------------------------------

std::string ItemsDefaultQueriesLogic::SpriteByRule(int32_t level, EnumItemType type, bool opened, bool empty,
                                                   bool cooldown) const {
    // The rules run in order of precedence: empty, cooldown, opened, plain. A special list may be
    // shorter than the plain one; a level beyond its end falls through to the next rule. An
    // unknown type gives an empty string.
    auto found = _items->ItemsSettingsByTypes.find(type);
    if (found == _items->ItemsSettingsByTypes.end())
        return {};
    const Settings::ItemSettings& item = *found->second;
    // Levels count from 1 and pictures from 0, so level 3 reads index 2; level 0 or below reads
    // index 0.
    size_t i = static_cast<size_t>(std::max(0, level - 1));
    if (empty && i < item.spritesEmpty.size())
        return item.spritesEmpty[i];
    if (cooldown && i < item.spritesOnCooldown.size())
        return item.spritesOnCooldown[i];
    // A level past the plain list is logged and shown as the first one: with 4 pictures, level 6
    // gives index 5 and falls back to 0, which the opened picture then uses too.
    if (i >= item.sprites.size()) {
        platform::Log::Error(
            fmt::format("GetItemSprite: no sprite for item {0}-{1}. Id {2}", level, Data::EnumText(type), level - 1));
        i = 0;
    }
    if (opened && i < item.spritesOpened.size())
        return item.spritesOpened[i];
    return i < item.sprites.size() ? item.sprites[i] : std::string();
}

std::string ItemsDefaultQueriesLogic::GetItemSprite(ItemTypeAndLevel typeAndLevel, bool simple) const {
    auto found = _items->ItemsSettingsByTypes.find(typeAndLevel.type);
    if (found == _items->ItemsSettingsByTypes.end())
        return {};
    const bool opened = !found->second->isChest && !simple && !found->second->storedItems.empty();
    return SpriteByRule(typeAndLevel.level, typeAndLevel.type, opened, false, false);
}

// A partly used stock gives the opened look: of a total of 10, 4 left counts as opened, while 10
// or 0 left does not. needRepair is passed as the empty flag, so its picture outranks the others.
// simple drops the opened look alone.
std::string ItemsDefaultQueriesLogic::GetItemSprite(const Data::ItemData& data, bool simple) const {
    const Settings::StoredItemsSettings* table = GetStoredSettings(data);
    const int32_t stock = data.StoredItemsCountLeft();
    const bool opened = !simple && table && stock > 0 && stock < table->TotalQuantity();
    const bool cooldown = data.cooldownTimeLeftInMinutes > 0 || data.disabled;
    return SpriteByRule(data.typeAndLevel.level, data.typeAndLevel.type, opened, data.needRepair, cooldown);
}

std::string ItemsDefaultQueriesLogic::ItemToString(ItemTypeAndLevel typeAndLevel) const {
    auto found = _items->ItemsSettingsByTypes.find(typeAndLevel.type);
    if (found == _items->ItemsSettingsByTypes.end())
        throw Common::Exceptions::ItemNotFoundException(typeAndLevel.type);
    return fmt::format("{0}-{1}", typeAndLevel.level, found->second->id);
}

std::string ItemsDefaultQueriesLogic::GetItemName(ItemTypeAndLevel typeAndLevel, bool) const {
    auto found = _items->ItemsSettingsByTypes.find(typeAndLevel.type);
    if (found == _items->ItemsSettingsByTypes.end())
        throw Common::Exceptions::ItemNotFoundException(typeAndLevel.type);
    const std::string& id = found->second->id;
    // Getting the key back unchanged counts as having no text. For the id abc at level 3 the tries
    // are abc_short, abc_3 and then abc, whose result is returned either way.
    const std::string shortKey = id + "_short";
    if (const std::string text = Translate(shortKey); text != shortKey)
        return text;
    const std::string levelKey = fmt::format("{0}_{1}", id, typeAndLevel.level);
    if (const std::string text = Translate(levelKey); text != levelKey)
        return text;
    return Translate(id);
}

// The first table that fits both the item's level and the player's wins, so the order of
// storedItems matters where tables overlap. The pointer leads into the settings and must not
// outlive them.
const Settings::StoredItemsSettings* ItemsDefaultQueriesLogic::StoredSettingsFor(ItemTypeAndLevel typeAndLevel,
                                                                                 int32_t playerLevel) const {
    auto found = _items->ItemsSettingsByTypes.find(typeAndLevel.type);
    if (found == _items->ItemsSettingsByTypes.end())
        return nullptr;
    for (const Settings::StoredItemsSettings& table : found->second->storedItems)
        if (table.level == typeAndLevel.level && table.HoldsPlayerLevel(playerLevel))
            return &table;
    return nullptr;
}

const Settings::StoredItemsSettings* ItemsDefaultQueriesLogic::GetStoredSettings(ItemTypeAndLevel typeAndLevel) const {
    return StoredSettingsFor(typeAndLevel, ItemsPlayerLevel::Current(_saveAndLoad.Get()));
}

// With 0 as the opening level the player's present level decides. Otherwise the recorded one does:
// an item opened at level 7 keeps that table after the player reaches 12, so its total does not
// shift.
const Settings::StoredItemsSettings* ItemsDefaultQueriesLogic::GetStoredSettings(const Data::ItemData& data) const {
    if (data.openedAtPlayerLevel == 0)
        return GetStoredSettings(data.typeAndLevel);
    return StoredSettingsFor(data.typeAndLevel, data.openedAtPlayerLevel);
}

int32_t ItemsDefaultQueriesLogic::GetItemSellCost(ItemTypeAndLevel typeAndLevel) const {
    const std::vector<int32_t>& prices = _items->settings.coinsForSellingItems;
    // Has to precede the clamp, whose upper bound would otherwise be 0, below its lower bound of
    // 1, which std::clamp does not allow.
    if (prices.empty())
        return 0;
    // Levels outside the table take the nearest end: with 3 prices, level 5 reads index 2 and
    // level 0 reads index 0.
    const int32_t index = std::clamp(typeAndLevel.level, 1, static_cast<int32_t>(prices.size())) - 1;
    return prices[static_cast<size_t>(index)];
}

// The list for emptied items applies when no stock is left and an emptying time is recorded. An
// item with a stock of 0 but no such time sells at the ordinary price of its level, as does any
// item while that list is empty.
int32_t ItemsDefaultQueriesLogic::GetItemSellCost(const Data::ItemData& data) const {
    const std::vector<int32_t>& prices = _items->settings.coinsForSellingEmptyItems;
    if (data.StoredItemsCountLeft() != 0 || data.lastEmptyfiedTicks == 0 || prices.empty())
        return GetItemSellCost(data.typeAndLevel);
    const int32_t index = std::clamp(data.typeAndLevel.level, 1, static_cast<int32_t>(prices.size())) - 1;
    return prices[static_cast<size_t>(index)];
}

// Besides the excluded types, this rules out items that are not Opened, can generate, have
// stored-item tables or are power-ups. A type without settings passes the last two tests.
bool ItemsDefaultQueriesLogic::IsItemCanBeTransformed(const Refs::ItemRefs* item) const {
    if (!item || !item->data)
        return false;
    const EnumItemType type = item->data->typeAndLevel.type;
    const auto& excluded = _items->settings.itemsThatCannotBeTransformed;
    if (std::find(excluded.begin(), excluded.end(), type) != excluded.end())
        return false;
    auto found = _items->ItemsSettingsByTypes.find(type);
    const bool generatorOrPowerUp = found != _items->ItemsSettingsByTypes.end() &&
                                    (!found->second->storedItems.empty() || found->second->isPowerUp);
    return item->data->accessState == EnumItemAccessState::Opened && !item->canGenerate && !generatorOrPowerUp;
}

// ---- changes ----------------------------------------------------------------------------------------

void ItemsDefaultQueriesLogic::ChangeField(EnumField newField) {
    ItemsFeature& items = *_items;
    // Choosing the current board again must not reach the next lines, or prevField would be
    // overwritten with the same board.
    if (newField == items.field)
        return;
    items.prevField = items.field;
    items.field = newField;
    // Raised after both fields are set, so a listener that reads the facade already sees the new
    // board.
    items.OnFieldChanged.Invoke(items.prevField, items.field);
}

// The new item takes over the cell but not the state: it comes Opened whatever the old one was.
// Board and position are copied before DestroyItem, so nothing is read from the old view
// afterwards.
void ItemsDefaultQueriesLogic::ReplaceItem(Refs::ItemRefs* item, ItemTypeAndLevel replaceTo) {
    if (!item || !item->data)
        return;
    auto data = std::make_shared<Data::ItemData>(replaceTo, item->data->field, item->data->position,
                                                 EnumItemAccessState::Opened);
    auto request = std::make_shared<Data::ItemSpawnData>(data, Data::EnumItemSpawnReason::Respawn, 0.0f);
    _items->DestroyItem(item, 0.0f);
    _items->AddItemInSpawnOrder(request);
}

} // namespace Items::Logic
