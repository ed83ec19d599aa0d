// What the wallet and the board ask of the weekly subscription (implemented by the subscription's facade,
// found by injection): whether it is active now. Energy's maximum and the cooldown skips for subscribers
// read it.
#pragma once

namespace Subscription {

class ISubscriptionStatus {
public:
    virtual bool IsActive() const = 0;

protected:
    ~ISubscriptionStatus() = default;
};

} // namespace Subscription
