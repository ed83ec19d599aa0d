// Shows items sent to a board's reward chest: every batch the chests take in (ItemsFeature's
// OnChestBatchApplied) is handled once, in order; its items join the ones in flight, and each reaches the
// chest's shown contents when its piece lands (or at once, for a batch without animation), in the order the
// items were sent.
#pragma once

#include "resources/collectables/CollectablesCoreLogic.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/collectables/EnumCollectable.h"

#include "items/data/ItemInChestData.h"
#include "items/logic/ItemsFeature.h"

#include "framework/Event.h"

#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <cstdint>
#include <deque>

namespace Collectables {

class CollectItemsToChestsLogic : public framework::SingleBehaviour {
public:
    CollectItemsToChestsLogic();
    ~CollectItemsToChestsLogic() override;

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Handle(const Items::Data::ItemsToChestTransaction& transaction);
    void LandItem();

    framework::Inject<CollectablesFeature> _collectables{this};
    framework::Inject<CollectablesCoreLogic> _core{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    std::deque<Items::Data::ItemInChestData> _itemsFlyingToChest;
    framework::Connection _onCollected;
    framework::Connection _onChestBatchApplied;
};

} // namespace Collectables
