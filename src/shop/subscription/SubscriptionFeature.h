// The subscription as the player's resources see it: whether it is active now. The subscription's purchase,
// window and benefits belong to the shop; until they are built nothing sets it.
#pragma once

#include "framework/SingleBehaviour.h"

namespace Subscription {

class SubscriptionFeature : public framework::SingleBehaviour {
public:
    bool isActive = false;
};

} // namespace Subscription
