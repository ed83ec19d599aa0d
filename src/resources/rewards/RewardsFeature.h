// The pending rewards' facade: items that other features pay out and the player picks up from a reward
// window, at most one record per kind of reward, kept across restarts. RewardsCoreLogic adds and collects
// them; RewardsViewLogic draws and queues the windows.
#pragma once

#include "resources/rewards/RewardsData.h"

#include "framework/SingleBehaviour.h"
#include "platform/core/Object.h"

#include <vector>

namespace Rewards {

class RewardsViewRefs;

// Holds no values yet; authored with the feature.
struct RewardsSettings {
    template <class V> void Fields(V&) {}
};

class RewardsFeature : public framework::SingleBehaviour {
public:
    RewardsFeature();
    ~RewardsFeature() override;

    RewardsSettings settings;
    // One window per kind of reward.
    std::vector<platform::Ref<RewardsViewRefs>> views;
    // The pending rewards, in the order their kinds first arrived.
    std::vector<Data::RewardsData> rewards;
};

} // namespace Rewards
