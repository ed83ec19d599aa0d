// Draws the current dungeon's grand prize and the next one's on the dungeon screen, once per dungeon, in
// the first frame after the dungeon changed in which no reward waits; a prize of several items shows as a
// group (and the next prize is then left out). When a dungeon's prize has been collected from the reward
// window, the dungeon screen comes back.
#pragma once

#include "events/dungeons/DungeonsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"
#include "resources/rewards/RewardsCoreLogic.h"
#include "views/IViews.h"

#include <string>
#include <vector>

namespace Dungeons::Views {

class DungeonGrandPrizeLogic : public framework::UpdateSystem {
public:
    void DrawGrandPrizes();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void OnRewardsCollected(const Rewards::Data::RewardsData& rewards);

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Rewards::RewardsCoreLogic> _rewards{this};
    std::string _dungeonId;
    bool _drawnOnce = false;
    bool _dungeonLoaded = false;
    std::vector<framework::Connection> _connections;
};

} // namespace Dungeons::Views
