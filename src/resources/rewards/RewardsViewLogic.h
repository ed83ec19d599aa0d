// The reward windows: each added reward is drawn in its kind's window (the items' pictures in its slots,
// the slots beyond them hidden) and the reward screen is queued; the rewards still pending at start are
// drawn and queued again. A tap on a window picks its rewards up.
#pragma once

#include "resources/rewards/RewardsCoreLogic.h"
#include "resources/rewards/RewardsFeature.h"

#include "resources/rewards/RewardsData.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "items/logic/ItemsFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace Rewards {

class RewardsViewRefs;

class RewardsViewLogic : public framework::SingleBehaviour {
public:
    RewardsViewLogic();
    ~RewardsViewLogic() override;

    // Draws the record's window and queues the reward screen after `delay` seconds of game time.
    void DrawAndShowRewards(const Data::RewardsData& record, float delay);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    RewardsViewRefs* WindowOf(Data::EnumRewardSource source) const;
    void Tapped(Data::EnumRewardSource source);
    void ShowPending();

    framework::Inject<RewardsFeature> _rewards{this};
    framework::Inject<RewardsCoreLogic> _core{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
    framework::Connection _onAdded;
    framework::Connection _onAllDataLoaded;
    bool _pendingShown = false;
    std::vector<int> _tapListeners;
};

} // namespace Rewards
