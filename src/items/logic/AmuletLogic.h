// Puts a face on the highest amulet: when a level-7 amulet is spawned its view shows the face (made once
// per pooled view from the item settings' template, under the item's picture, and shown again on later
// spawns), and the face is hidden when the view is destroyed, so a view reused for another item keeps it
// hidden.
#pragma once

#include "framework/Event.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <unordered_map>

namespace Items::Logic {

class AmuletLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void SpawnAmuletFace(const Data::BoardItem& record);
    void OnItemDestroyed(const Data::BoardItem& record);

    framework::Inject<ItemsFeature> _items{this};
    std::unordered_map<const Refs::ItemRefs*, platform::Ref<platform::GameObject>> _faces;
    framework::Connection _onAfterItemSpawned;
    framework::Connection _onItemDestroyed;
};

} // namespace Items::Logic
