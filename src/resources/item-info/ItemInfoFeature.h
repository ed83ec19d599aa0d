// The item information panel's facade, as far as the inventory asks it: open the panel for an item kind,
// from a source, on a page, with its effects starting in a screen zone. The panel's logic binds the slot
// when it wakes; until then a request does nothing.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "resources/item-info/EnumItemInfoPage.h"
#include "resources/item-info/EnumSource.h"

#include "framework/SingleBehaviour.h"

#include <functional>

namespace platform {
class GameObject;
}

namespace ItemInfo {

class ItemInfoFeature : public framework::SingleBehaviour {
public:
    std::function<void(Items::Data::ItemTypeAndLevel, Data::EnumSource, Data::EnumItemInfoPage,
                       platform::GameObject* collectablesSpawnZone)>
        ShowItemInfoCallback;

    void ShowItemInfo(Items::Data::ItemTypeAndLevel typeAndLevel, Data::EnumSource source, Data::EnumItemInfoPage page,
                      platform::GameObject* collectablesSpawnZone) {
        if (ShowItemInfoCallback)
            ShowItemInfoCallback(typeAndLevel, source, page, collectablesSpawnZone);
    }
};

} // namespace ItemInfo
