// The item info panel's facade: any feature opens the panel through ShowItemInfo, for an item kind or for a
// concrete item, from a source, on a page (normally None), with the coins of a sale starting in a screen
// zone; SellItem raises OnSellItem, whose subscriber (the panel's frame logic) sells the item. An opening is
// asked of IItemInfoPanel (the frame logic, found by injection); with none on the scene it logs once and
// does nothing.
#pragma once

#include "items/data/EnumItemInfoPage.h"
#include "items/data/EnumItemInfoSource.h"
#include "resources/item-info/IItemInfoPanel.h"

#include "items/logic/IItemInfoForBoard.h"
#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/MissingImplementation.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <memory>

namespace platform {
class GameObject;
}

namespace ItemInfo {

class ItemInfoViewRefs;
class SureToSellViewRefs;

class ItemInfoFeature : public framework::SingleBehaviour, public IItemInfoForBoard {
public:
    using ItemDataPtr = std::shared_ptr<Items::Data::ItemData>;

    platform::Ref<ItemInfoViewRefs> infoView;
    platform::Ref<SureToSellViewRefs> sureToSellView;

    // (the item, where the panel was opened)
    framework::Event<const ItemDataPtr&, Data::EnumSource> OnSellItem;

    // Opens the panel for an item kind, without an item record.
    void ShowItemInfo(Items::Data::ItemTypeAndLevel typeAndLevel, Data::EnumSource source, Data::EnumItemInfoPage page,
                      platform::GameObject* collectablesSpawnZone) override {
        if (IItemInfoPanel* panel = Panel("ShowItemInfo"))
            panel->ShowItemInfo(typeAndLevel, source, page, collectablesSpawnZone);
    }
    // Opens the panel for a concrete item.
    void ShowItemInfo(const ItemDataPtr& data, Data::EnumSource source, Data::EnumItemInfoPage page,
                      platform::GameObject* collectablesSpawnZone) {
        if (IItemInfoPanel* panel = Panel("ShowItemInfo"))
            panel->ShowItemInfo(data, source, page, collectablesSpawnZone);
    }
    // Sells the item through whoever listens (the panel's frame logic).
    void SellItem(const ItemDataPtr& item, Data::EnumSource source) override {
        if (OnSellItem.HasSubscribers())
            OnSellItem.Invoke(item, source);
    }

private:
    IItemInfoPanel* Panel(const char* operation) const {
        return _missing.Find(_panel, operation, "IItemInfoPanel", this);
    }

    framework::Inject<IItemInfoPanel> _panel{this};
    framework::MissingImplementation _missing{"ItemInfoFeature"};
};

} // namespace ItemInfo
