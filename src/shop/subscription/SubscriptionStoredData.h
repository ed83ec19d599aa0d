// The subscription's state: reached by the player, active, and when its window last opened by itself (UTC
// ticks).
#pragma once

#include <cstdint>

namespace Subscription::Data {

struct SubscriptionStoredData {
    bool isUnlocked = false;
    bool isActive = false;
    int64_t lastForceShowSubscriptionTicks = 0;

    template <class V> void Fields(V& v) {
        v("isUnlocked", isUnlocked);
        v("isActive", isActive);
        v("lastForceShowSubscriptionTicks", lastForceShowSubscriptionTicks);
    }
};

} // namespace Subscription::Data
