// What the board and the inventory ask of the item information panel (implemented by ItemInfoFeature, found
// by injection): opening the panel for an item kind and selling an item. Without the panel on the scene
// nothing opens and nothing is sold.
#pragma once

#include "items/data/EnumItemInfoPage.h"
#include "items/data/EnumItemInfoSource.h"
#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"

#include <memory>

namespace platform {
class GameObject;
}

namespace ItemInfo {

class IItemInfoForBoard {
public:
    // Opens the panel for an item kind, without an item record.
    virtual void ShowItemInfo(Items::Data::ItemTypeAndLevel typeAndLevel, Data::EnumSource source,
                              Data::EnumItemInfoPage page, platform::GameObject* collectablesSpawnZone) = 0;
    // Sells the item through whoever listens (the panel's frame logic).
    virtual void SellItem(const std::shared_ptr<Items::Data::ItemData>& item, Data::EnumSource source) = 0;

protected:
    ~IItemInfoForBoard() = default;
};

} // namespace ItemInfo
