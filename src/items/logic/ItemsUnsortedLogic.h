// The board's queries (IBoardQueries) and the items' presentation (IItemPresentation), which the facade
// finds by injection: free-cell searches, cell positions, the view of a record, board switching, item
// replacement and the overlay layers above the board's cover; and the pictures, names, identity texts,
// prices and generator tables of ItemsPresentation. When it wakes it runs the settings' initialisation,
// fills the facade's settings index and shows the chests' content. Once a frame it redraws the pictures of
// items whose state changed, serves the developer's delete key and raises OnItemsListChanged when the item
// array is a new one.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/EnumField.h"
#include "items/data/EnumItemAccessState.h"
#include "items/data/EnumItemType.h"
#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/logic/IBoardQueries.h"
#include "items/logic/IItemPresentation.h"
#include "items/logic/ItemsFeature.h"
#include "items/logic/ItemsPresentation.h"
#include "wallet/energy/EnergyFeature.h"
#include "wallet/experience/ExperienceWallet.h"
#include "wallet/currency/CurrencyWallet.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Items::Logic {

class ItemsUnsortedLogic : public framework::UpdateSystem, public IBoardQueries, public IItemPresentation {
    // After the spawn logic, so the list change is told in the frame the spawn pass made it.
    EXECUTION_ORDER(framework::Priority::VeryLow)

public:
    // --- IBoardQueries ---
    platform::Vector2 GetCellPosition(Data::EnumField field, Common::Vec2Int position) const override;
    Refs::ItemRefs* ToRefs(const Data::ItemData* data) const override;

    // --- free cells ---
    // The cells of the board ordered by squared grid distance to position by a selection sort (whose
    // exchanges can reorder cells of equal distance; the order decides where generated items land), and
    // the first of them that is not positionToIgnore, holds no item and is no queued spawn's target.
    Refs::CellRefs* GetClosestEmptyCell(Data::EnumField field, Common::Vec2Int position,
                                        Common::Vec2Int positionToIgnore) const override;
    Refs::CellRefs* GetFreeCell(Data::EnumField field) const override;
    int32_t GetFreeCellsCount(Data::EnumField field) const override;

    // --- changes ---
    void ChangeField(Data::EnumField newField) override;
    void ReplaceItem(Refs::ItemRefs* item, Data::ItemTypeAndLevel replaceTo) override;

    // --- overlay: the layers drawn above the board's cover ---
    void ShowItemOnOverlay(Refs::ItemRefs* item) override;
    void HideItemFromOverlay(Refs::ItemRefs* item) override;
    void ShowCellOnOverlay(Refs::CellRefs* cell) override;
    void HideCellFromOverlay(Refs::CellRefs* cell) override;

    // --- IItemPresentation: ItemsPresentation's answers ---
    std::string GetItemSprite(Data::ItemTypeAndLevel typeAndLevel, bool onlyClosed) const override;
    std::string GetItemSprite(const Data::ItemData& item, bool onlyClosed) const override;
    std::string GetItemName(Data::ItemTypeAndLevel typeAndLevel, bool isShort) const override;
    std::string ItemToString(Data::ItemTypeAndLevel typeAndLevel) const override;
    std::string ItemToString(const Data::ItemData& item) const override;
    std::string ItemToString(const Refs::ItemRefs& item) const override;
    int32_t GetItemSellCost(Data::ItemTypeAndLevel typeAndLevel) const override;
    int32_t GetItemSellCost(const Data::ItemData& item) const override;
    const Settings::StoredItemsSettings* GetStoredSettings(const Refs::ItemRefs& item) const override;
    const Settings::StoredItemsSettings* GetStoredSettings(const Data::ItemData& item) const override;
    const Settings::StoredItemsSettings* GetStoredSettings(Data::ItemTypeAndLevel typeAndLevel) const override;
    int32_t GetConsumeItemResultAmount(Data::ItemTypeAndLevel typeAndLevel) const override;
    bool IsItemCanBeTransformed(const Refs::ItemRefs* item) const override;

    // Made at the first question, which may come before the logic wakes.
    const ItemsPresentation& Presentation() const;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    void DrawItems();
    void DeleteSelectedItemOnKey();
    bool IsSpawnTarget(Data::EnumField field, Common::Vec2Int position) const;
    // What the searches give: no live item's record stands in the cell (one being destroyed has left the
    // index) and no queued spawn is headed there. The count asks the cell itself, which keeps a view being
    // destroyed until it is gone.
    bool IsFreeForSearch(Data::EnumField field, Common::Vec2Int position) const;

    framework::Inject<ItemsFeature> _items{this};
    framework::Inject<Experience::ExperienceWallet> _experience{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Shop::Logic::CurrencyWallet> _shop{this};
    framework::Inject<framework::DevFeature> _dev{this};
    mutable std::optional<ItemsPresentation> _presentation;
    ItemsFeature::ItemViewsArray _prevItems;
};

} // namespace Items::Logic
