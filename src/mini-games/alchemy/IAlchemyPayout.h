// What the alchemy asks of the features above its layer: paying a crafted task's experience and coins, and
// opening the item information panel for an item it shows. Implemented by the event's run logic in
// src/events/alchemy/; with no implementation nothing is paid or opened (logged once).
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>

namespace platform {
class GameObject;
}

namespace Alchemy {

class IAlchemyPayout {
public:
    virtual ~IAlchemyPayout() = default;
    // Experience and coins of a crafted task, flying from the given objects (none: the default zones).
    virtual void PayTask(int32_t rewardExp, int32_t rewardCoins, platform::GameObject* expSource,
                         platform::GameObject* coinsSource) = 0;
    virtual void ShowItemInfo(Items::Data::ItemTypeAndLevel item) = 0;
};

} // namespace Alchemy
