// The board's queries: when it wakes it builds the settings' type cache and binds every query slot of the
// facade (item and cell lookups over the indexes, cell positions, free-cell searches, board switching,
// item replacement, the overlay layers above the board's cover, and the pictures, names, identity texts,
// time texts, prices and generator tables of ItemsPresentation). Once a frame it redraws the pictures of
// items whose state changed, serves the developer's delete key and raises OnItemsListChanged when the
// item array is a new one.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/ItemsPresentation.h"
#include "resources/energy/EnergyFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <cstdint>
#include <optional>

namespace Items::Logic {

class ItemsUnsortedLogic : public framework::UpdateSystem {
    // After the spawn logic, so the list change is told in the frame the spawn pass made it.
    EXECUTION_ORDER(framework::Priority::Low)

public:
    // --- lookups: the live index lists ---
    const ItemsFeature::ItemViews& GetItemsByField(Data::EnumField field) const;
    const ItemsFeature::ItemViews& GetItemsByAccessState(Data::EnumField field,
                                                         Data::EnumItemAccessState accessState) const;
    const ItemsFeature::ItemViews& GetItemsByTypeAndAccessState(Data::EnumField field, Data::EnumItemType type,
                                                                Data::EnumItemAccessState accessState) const;
    // None, not an empty list, when the key never had views.
    const ItemsFeature::ItemViews* GetItemsByTypeAndLevelAndAccessState(Data::EnumField field,
                                                                        Data::ItemTypeAndLevel typeAndLevel,
                                                                        Data::EnumItemAccessState accessState) const;
    Refs::ItemRefs* GetItemByPosition(Data::EnumField field, Common::Vec2Int position) const;
    ItemsFeature::Cells GetCellsByField(Data::EnumField field) const;
    Refs::CellRefs* GetCellByPosition(Data::EnumField field, Common::Vec2Int position) const;
    // None for None; a type without settings throws ItemNotFoundException.
    const Settings::ItemSettings* GetItemSettingsByType(Data::EnumItemType type) const;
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

    // --- changes ---
    void ChangeField(Data::EnumField newField);
    void ReplaceItem(Refs::ItemRefs* item, Data::ItemTypeAndLevel replaceTo);

    // --- overlay: the layers drawn above the board's cover ---
    void ShowItemOnOverlay(Refs::ItemRefs* item);
    void HideItemFromOverlay(Refs::ItemRefs* item);
    void ShowCellOnOverlay(Refs::CellRefs* cell);
    void HideCellFromOverlay(Refs::CellRefs* cell);

    // Bound once the logic has woken.
    const ItemsPresentation& Presentation() const { return *_presentation; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void BindSlots(ItemsFeature& items);
    void UnbindSlots(ItemsFeature& items);
    void IndexSettings(ItemsFeature& items);
    void DrawItems();
    void DeleteSelectedItemOnKey();
    bool IsSpawnTarget(Data::EnumField field, Common::Vec2Int position) const;

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Experience::ExperienceFeature> _experience{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<framework::DevFeature> _dev{this};
    std::optional<ItemsPresentation> _presentation;
    ItemsFeature::ItemViewsArray _prevItems;
};

} // namespace Items::Logic
