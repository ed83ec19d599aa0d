// The item info panel as its facade opens it (implemented by ItemInfoBaseLogic, found by injection).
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

class IItemInfoPanel {
public:
    // For an item kind, without an item record.
    virtual void ShowItemInfo(Items::Data::ItemTypeAndLevel typeAndLevel, Data::EnumSource source,
                              Data::EnumItemInfoPage page, platform::GameObject* collectablesSpawnZone) = 0;
    // For a concrete item; none opens nothing.
    virtual void ShowItemInfo(const std::shared_ptr<Items::Data::ItemData>& data, Data::EnumSource source,
                              Data::EnumItemInfoPage page, platform::GameObject* collectablesSpawnZone) = 0;

protected:
    ~IItemInfoPanel() = default;
};

} // namespace ItemInfo
