// The item info panel's facade: any feature opens the panel through ShowItemInfo, for an item kind or for a
// concrete item, from a source, on a page (normally None), with the coins of a sale starting in a screen
// zone; SellItem raises OnSellItem, whose subscriber (the panel's frame logic) sells the item. The two open
// slots are joined by the frame logic when it wakes; until then an opening does nothing.
#pragma once

#include "resources/item-info/EnumItemInfoPage.h"
#include "resources/item-info/EnumSource.h"

#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <functional>
#include <memory>

namespace platform {
class GameObject;
}

namespace ItemInfo {

class ItemInfoViewRefs;
class SureToSellViewRefs;

class ItemInfoFeature : public framework::SingleBehaviour {
public:
    using ItemDataPtr = std::shared_ptr<Items::Data::ItemData>;

    platform::Ref<ItemInfoViewRefs> infoView;
    platform::Ref<SureToSellViewRefs> sureToSellView;

    std::function<void(Items::Data::ItemTypeAndLevel, Data::EnumSource, Data::EnumItemInfoPage,
                       platform::GameObject* collectablesSpawnZone)>
        ItemTypeAndLevelInfoClicked;
    std::function<void(const ItemDataPtr&, Data::EnumSource, Data::EnumItemInfoPage,
                       platform::GameObject* collectablesSpawnZone)>
        ItemDataInfoClicked;
    // (the item, where the panel was opened)
    framework::Event<const ItemDataPtr&, Data::EnumSource> OnSellItem;

    // Opens the panel for an item kind, without an item record.
    void ShowItemInfo(Items::Data::ItemTypeAndLevel typeAndLevel, Data::EnumSource source, Data::EnumItemInfoPage page,
                      platform::GameObject* collectablesSpawnZone) {
        if (ItemTypeAndLevelInfoClicked)
            ItemTypeAndLevelInfoClicked(typeAndLevel, source, page, collectablesSpawnZone);
    }
    // Opens the panel for a concrete item.
    void ShowItemInfo(const ItemDataPtr& data, Data::EnumSource source, Data::EnumItemInfoPage page,
                      platform::GameObject* collectablesSpawnZone) {
        if (ItemDataInfoClicked)
            ItemDataInfoClicked(data, source, page, collectablesSpawnZone);
    }
    // Sells the item through whoever listens (the panel's frame logic).
    void SellItem(const ItemDataPtr& item, Data::EnumSource source) {
        if (OnSellItem.HasSubscribers())
            OnSellItem.Invoke(item, source);
    }
};

} // namespace ItemInfo
