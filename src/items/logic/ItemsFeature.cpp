#include "items/logic/ItemsFeature.h"

#include "items/refs/CellRefs.h"
#include "items/refs/ChestBtnRefs.h"
#include "items/refs/FieldLayersRefs.h"
#include "items/refs/ItemRefs.h"
#include "items/refs/MainViewRefs.h"
#include "items/refs/UseBoosterViewRefs.h"
#include "items/refs/SkipCooldownsViewRefs.h"
#include "items/refs/SkipTimeEffectRefs.h"

#include "platform/ui/CanvasScaler.h"

#include <utility>

namespace Items::Logic {

using Data::EnumField;
using Data::EnumItemAccessState;
using Data::EnumItemType;
using Data::ItemTypeAndLevel;

const ItemsFeature::ItemViews& ItemsFeature::NoItems() {
    static const ItemViews empty;
    return empty;
}

ItemsFeature::ItemsFeature()
    : items(std::make_shared<const ItemViews>()),
      itemsInChests(std::make_shared<const std::vector<Data::ItemInChestData>>()), itemsInChestsVisible(itemsInChests) {
}

ItemsFeature::~ItemsFeature() = default;

void ItemsFeature::ChangeField(EnumField newField) {
    if (OnChangeFieldCallback)
        OnChangeFieldCallback(newField);
}

const ItemsFeature::ItemViews& ItemsFeature::GetItems(EnumField onField) const {
    return GetItemsByFieldCallback ? GetItemsByFieldCallback(onField) : NoItems();
}

const ItemsFeature::ItemViews& ItemsFeature::GetItems(EnumField onField, EnumItemAccessState accessState) const {
    return GetItemsByAccessStateCallback ? GetItemsByAccessStateCallback(onField, accessState) : NoItems();
}

const ItemsFeature::ItemViews& ItemsFeature::GetItems(EnumField onField, EnumItemType type,
                                                      EnumItemAccessState accessState) const {
    return GetItemsByTypeAndAccessStateCallback ? GetItemsByTypeAndAccessStateCallback(onField, type, accessState)
                                                : NoItems();
}

const ItemsFeature::ItemViews* ItemsFeature::GetItems(EnumField onField, ItemTypeAndLevel typeAndLevel,
                                                      EnumItemAccessState accessState) const {
    return GetItemByTypeAndLevelAndAccessStateCallback
               ? GetItemByTypeAndLevelAndAccessStateCallback(onField, typeAndLevel, accessState)
               : nullptr;
}

Refs::ItemRefs* ItemsFeature::GetItem(EnumField onField, Common::Vec2Int position) const {
    return GetItemByPositionCallback ? GetItemByPositionCallback(onField, position) : nullptr;
}

Refs::ItemRefs* ItemsFeature::GetItem(EnumItemType type, int32_t level, EnumField onField) const {
    const ItemTypeAndLevel wanted(type, level);
    for (Refs::ItemRefs* item : GetItems(onField))
        if (item->data && item->data->typeAndLevel == wanted)
            return item;
    return nullptr;
}

ItemsFeature::Cells ItemsFeature::GetCells(EnumField onField) const {
    return GetCellsByFieldCallback ? GetCellsByFieldCallback(onField) : Cells();
}

Refs::CellRefs* ItemsFeature::GetCell(EnumField onField, Common::Vec2Int position) const {
    return GetCellByPositionCallback ? GetCellByPositionCallback(onField, position) : nullptr;
}

const Settings::ItemSettings* ItemsFeature::GetSettings(EnumItemType type) const {
    if (type == EnumItemType::None || !GetItemSettingsByTypeCallback)
        return nullptr;
    return GetItemSettingsByTypeCallback(type);
}

const Settings::FieldConfig& ItemsFeature::GetSettings(EnumField onField) const {
    return settings.fields.at(onField);
}

Refs::CellRefs* ItemsFeature::GetFreeCell(EnumField onField) const {
    return GetFreeCellCallback ? GetFreeCellCallback(onField) : nullptr;
}

int32_t ItemsFeature::GetFreeCellsCount(EnumField onField) const {
    return GetFreeCellsCountCallback(onField);
}

Refs::CellRefs* ItemsFeature::GetClosestEmptyCell(EnumField onField, Common::Vec2Int position,
                                                  Common::Vec2Int positionToIgnore) const {
    return GetClosestEmptyCellEvent(onField, position, positionToIgnore);
}

void ItemsFeature::AddItemInSpawnOrder(std::shared_ptr<Data::ItemSpawnData> request) {
    AddItemInSpawnOrderCallback(std::move(request));
}

void ItemsFeature::DestroyItem(Refs::ItemRefs* item, float delay) {
    DestroyItemByRefsCallback(item, delay);
}

void ItemsFeature::DestroyItem(const ItemDataPtr& item, float delay) {
    DestroyItemByDataCallback(item, delay);
}

void ItemsFeature::DeleteAllItemByType(EnumItemType type) {
    // The array is replaced, not changed, by the destructions, so walking the one held here is safe.
    const ItemViewsArray all = items;
    for (Refs::ItemRefs* item : *all)
        if (item->data && item->data->typeAndLevel.type == type)
            DestroyItem(item, 0.0f);
}

void ItemsFeature::ReplaceItem(Refs::ItemRefs* item, ItemTypeAndLevel replaceTo) {
    if (ReplaceItemCallback)
        ReplaceItemCallback(item, replaceTo);
}

ItemsFeature::MatchResultPtr ItemsFeature::ItemsCanBeMatched(bool isShakeCheck, Refs::ItemRefs* item1,
                                                             Refs::ItemRefs* item2) const {
    return ItemsCanBeMatchedEvent(item1, item2, true, isShakeCheck);
}

ItemsFeature::MatchResultPtr ItemsFeature::ItemsCanBeMatchedWithoutBooster(bool isShakeCheck, Refs::ItemRefs* item1,
                                                                           Refs::ItemRefs* item2) const {
    return ItemsCanBeMatchedEvent(item1, item2, false, isShakeCheck);
}

bool ItemsFeature::AdditionalMatchValidate(const ItemDataPtr& item1, const ItemDataPtr& item2,
                                           bool isShakeCheck) const {
    for (const MatchPredicate& predicate : MatchResultListeners)
        if (!predicate(item1, item2, isShakeCheck))
            return false;
    return true;
}

void ItemsFeature::AddMatchResultListener(MatchPredicate predicate) {
    MatchResultListeners.push_back(std::move(predicate));
}

void ItemsFeature::AddGenerateItemResultListener(GenerateItemPredicate predicate) {
    GenerateItemResultListeners.push_back(std::move(predicate));
}

std::string ItemsFeature::GetItemSprite(ItemTypeAndLevel typeAndLevel, bool onlyClosed) const {
    return GetItemSpriteByTypeAndLevel(typeAndLevel, onlyClosed);
}

std::string ItemsFeature::GetItemSprite(const Data::ItemData& item, bool onlyClosed) const {
    return GetItemSpriteByData(item, onlyClosed);
}

std::string ItemsFeature::GetItemName(ItemTypeAndLevel typeAndLevel, bool isShort) const {
    return GetItemNameCallback(typeAndLevel, isShort);
}

std::string ItemsFeature::GetItemName(EnumItemType type) const {
    return GetItemName(ItemTypeAndLevel(type, 1), false);
}

std::string ItemsFeature::ItemToString(ItemTypeAndLevel typeAndLevel) const {
    return ItemTypeAndLevelToString(typeAndLevel);
}

std::string ItemsFeature::ItemToString(const Data::ItemData& item) const {
    return ItemDataToString(item);
}

std::string ItemsFeature::ItemToString(const Refs::ItemRefs& item) const {
    return ItemRefsToString(item);
}

std::string ItemsFeature::SecondsToString(float seconds, bool textFormat, bool shortTextFormat) const {
    return SecondsToStringEvent(seconds, textFormat, shortTextFormat);
}

int32_t ItemsFeature::GetItemSellCost(ItemTypeAndLevel typeAndLevel) const {
    return GetItemTypeAndLevelSellCost(typeAndLevel);
}

int32_t ItemsFeature::GetItemSellCost(const Data::ItemData& item) const {
    return GetItemDataSellCost(item);
}

const Settings::StoredItemsSettings* ItemsFeature::GetStoredSettings(const Refs::ItemRefs& item) const {
    return GetStoredSettingsByRefs(item);
}

const Settings::StoredItemsSettings* ItemsFeature::GetStoredSettings(const Data::ItemData& item) const {
    return GetStoredSettingsByData(item);
}

const Settings::StoredItemsSettings* ItemsFeature::GetStoredSettings(ItemTypeAndLevel typeAndLevel) const {
    return GetStoredSettingsByTypeAndLevel(typeAndLevel);
}

int32_t ItemsFeature::GetConsumeItemResultAmount(ItemTypeAndLevel typeAndLevel) const {
    return GetConsumeItemResultAmountCallback(typeAndLevel);
}

int32_t ItemsFeature::GetItemMaxKnownLevel(EnumItemType type) const {
    for (const auto& meta : itemsMetaDatas)
        if (meta && meta->type == type)
            return meta->maxKnownLevel;
    return -1;
}

std::optional<ItemsFeature::Recipes>
ItemsFeature::GetPossibleRecipes(EnumItemType type, const std::vector<ItemTypeAndLevel>& ingredients) const {
    return GetPossibleRecipes(type, false, ingredients);
}

std::optional<ItemsFeature::Recipes>
ItemsFeature::GetPossibleRecipes(EnumItemType type, bool onlyIngredients,
                                 const std::vector<ItemTypeAndLevel>& ingredients) const {
    if (!GetPossibleRecipesEvent)
        return std::nullopt;
    return GetPossibleRecipesEvent(type, ingredients, onlyIngredients);
}

void ItemsFeature::ShowItemOnOverlay(Refs::ItemRefs* item) {
    if (item && ShowItemOnOverlayCallback)
        ShowItemOnOverlayCallback(item);
}

void ItemsFeature::HideItemFromOverlay(Refs::ItemRefs* item) {
    if (item && HideItemFromOverlayCallback)
        HideItemFromOverlayCallback(item);
}

void ItemsFeature::ShowCellOnOverlay(Refs::CellRefs* cell) {
    if (cell && ShowCellOnOverlayCallback)
        ShowCellOnOverlayCallback(cell);
}

void ItemsFeature::HideCellFromOverlay(Refs::CellRefs* cell) {
    if (cell && HideCellFromOverlayCallback)
        HideCellFromOverlayCallback(cell);
}

} // namespace Items::Logic
