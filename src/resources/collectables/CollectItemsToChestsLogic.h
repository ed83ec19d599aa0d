// Shows items sent to a board's reward chest: every batch appended to the board's list since the last frame
// is handled in order; its items join the ones in flight, and each reaches the chest's shown contents when
// its piece lands (or at once, for a batch without animation), in the order the items were sent.
#pragma once

#include "resources/collectables/CollectablesCoreLogic.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/collectables/EnumCollectable.h"

#include "items/data/ItemInChestData.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <cstdint>
#include <deque>

namespace Collectables {

class CollectItemsToChestsLogic : public framework::UpdateSystem {
public:
    CollectItemsToChestsLogic();
    ~CollectItemsToChestsLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void Handle(const Items::Data::ItemsToChestTransaction& transaction);
    void LandItem();

    framework::Inject<CollectablesFeature> _collectables{this};
    framework::Inject<CollectablesCoreLogic> _core{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    std::deque<Items::Data::ItemInChestData> _itemsFlyingToChest;
    size_t _collectedTransactionsCount = 0;
    framework::Connection _onCollected;
};

} // namespace Collectables
