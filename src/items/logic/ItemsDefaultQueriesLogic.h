// The board's lookups until the board's query logic (ItemsUnsortedLogic) is in the scene: when it wakes it
// initialises the settings, fills the settings index, copies the chests' content into what the chest
// buttons show and binds the facade's query slots: item and cell lookups, cell positions, the nearest and
// first free cells, pictures, item texts and names, generator tables, sell prices, field switching and
// item replacement. Once a frame it raises OnItemsListChanged when the item array is a new one.
//
// It wakes after the board's other logics (priority Low) and fills only what is still empty, so a query
// logic that binds the same slots takes precedence. Names are translated by key once localisation is on the
// board; until then a name is its key.
#pragma once

#include "common/Vec2Int.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Items::Logic {

class ItemsDefaultQueriesLogic : public framework::UpdateSystem {
    EXECUTION_ORDER(framework::Priority::Low)

public:
    // --- lookups ---
    const ItemsFeature::ItemViews& GetItemsByField(Data::EnumField field) const;
    const ItemsFeature::ItemViews& GetItemsByAccessState(Data::EnumField field,
                                                         Data::EnumItemAccessState accessState) const;
    const ItemsFeature::ItemViews& GetItemsByTypeAndAccessState(Data::EnumField field, Data::EnumItemType type,
                                                                Data::EnumItemAccessState accessState) const;
    const ItemsFeature::ItemViews* GetItemsByTypeAndLevelAndAccessState(Data::EnumField field,
                                                                        Data::ItemTypeAndLevel typeAndLevel,
                                                                        Data::EnumItemAccessState accessState) const;
    Refs::ItemRefs* GetItemByPosition(Data::EnumField field, Common::Vec2Int position) const;
    ItemsFeature::Cells GetCellsByField(Data::EnumField field) const;
    Refs::CellRefs* GetCellByPosition(Data::EnumField field, Common::Vec2Int position) const;
    platform::Vector2 GetCellPosition(Data::EnumField field, Common::Vec2Int position) const;
    Refs::ItemRefs* ToRefs(const Data::ItemData* data) const;

    // --- free cells ---
    // The cells of the board ordered by squared grid distance to position by a selection sort (whose
    // exchanges can reorder cells of equal distance; the order decides where generated items land), and
    // the first of them that is not positionToIgnore, holds no item and is no queued spawn's target.
    Refs::CellRefs* GetClosestEmptyCell(Data::EnumField field, Common::Vec2Int position,
                                        Common::Vec2Int positionToIgnore) const;
    Refs::CellRefs* GetFreeCell(Data::EnumField field) const;
    int32_t GetFreeCellsCount(Data::EnumField field) const;

    // --- pictures, texts, tables, prices ---
    std::string GetItemSprite(Data::ItemTypeAndLevel typeAndLevel, bool simple) const;
    std::string GetItemSprite(const Data::ItemData& data, bool simple) const;
    std::string ItemToString(Data::ItemTypeAndLevel typeAndLevel) const;
    std::string GetItemName(Data::ItemTypeAndLevel typeAndLevel, bool isShort) const;
    const Settings::StoredItemsSettings* GetStoredSettings(Data::ItemTypeAndLevel typeAndLevel) const;
    const Settings::StoredItemsSettings* GetStoredSettings(const Data::ItemData& data) const;
    int32_t GetItemSellCost(Data::ItemTypeAndLevel typeAndLevel) const;
    int32_t GetItemSellCost(const Data::ItemData& data) const;
    bool IsItemCanBeTransformed(const Refs::ItemRefs* item) const;

    // --- changes ---
    void ChangeField(Data::EnumField newField);
    void ReplaceItem(Refs::ItemRefs* item, Data::ItemTypeAndLevel replaceTo);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void BindSlots(ItemsFeature& items);
    void IndexSettings(ItemsFeature& items);
    bool IsSpawnTarget(Data::EnumField field, Common::Vec2Int position) const;
    const Settings::StoredItemsSettings* StoredSettingsFor(Data::ItemTypeAndLevel typeAndLevel,
                                                           int32_t playerLevel) const;
    std::string SpriteByRule(int32_t level, Data::EnumItemType type, bool opened, bool empty, bool cooldown) const;
    // The text of a localisation key; the key itself until localisation is on the board.
    std::string Translate(const std::string& key) const { return key; }

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    ItemsFeature::ItemViewsArray _lastItems;
    // Resets the slots this logic bound, for when it goes before the facade.
    std::vector<std::function<void()>> _unbind;
};

} // namespace Items::Logic
