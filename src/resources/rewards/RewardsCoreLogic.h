// Adding and collecting pending rewards: AddItems keeps the items of a kind of reward until its window is
// tapped and asks for the window; CollectRewards sends them all to their board's reward chest, forgets the
// record and tells the paying feature. Both ask for a save, so a reward is neither lost nor paid twice when
// the game is killed.
#pragma once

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

class RewardsCoreLogic : public framework::SingleBehaviour {
public:
    RewardsCoreLogic();
    ~RewardsCoreLogic() override;

    // Adds pending items of the kind and asks for its window after `delay` seconds. An existing record
    // keeps its own boards.
    void AddItems(Data::EnumRewardSource source, Items::Data::EnumField sourceField, Items::Data::EnumField field,
                  float delay, const std::vector<Items::Data::ItemTypeAndLevel>& items);
    void AddItems(Data::EnumRewardSource source, Items::Data::EnumField sourceField, Items::Data::EnumField field,
                  const std::vector<Items::Data::ItemTypeAndLevel>& items);
    // Gives the pending items of the kind to their board's chest and closes the reward screen.
    void CollectRewards(Data::EnumRewardSource source);

    // (record, delay): the window of the record should be drawn and queued.
    framework::Event<const Data::RewardsData&, float> OnRewardsAdded;
    framework::Event<const Data::RewardsData&> OnRewardsCollected;

private:
    framework::Inject<RewardsFeature> _rewards{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<SaveAndLoadData::SaveAndLoadDataFeature> _saveAndLoad{this};
};

} // namespace Rewards
