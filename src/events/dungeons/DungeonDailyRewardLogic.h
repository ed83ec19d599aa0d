// The dungeon's daily reward: one item a UTC day, taken in rotation from the configuration's list (during
// the first event in list order, one per choice; later events by the day of the year, the same for every
// player), drawn on the dungeon screen with the time left until it changes, and rolled for every road the
// player passes with that road's chance. A won reward waits in the reward window; collecting it reopens the
// dungeon screen. Nothing is chosen, drawn or rolled before the dungeon screen is on the scene.
#pragma once

#include "events/dungeons/DungeonsFeature.h"

#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"
#include "resources/rewards/RewardsCoreLogic.h"
#include "views/IViews.h"

#include <vector>

namespace Dungeons {

class DungeonDailyRewardLogic : public framework::UpdateSystem {
public:
    DungeonDailyRewardLogic();
    ~DungeonDailyRewardLogic() override;

    void TryGenerateDailyReward();
    void GenerateDailyReward();
    void DrawDailyReward();
    void GiveRewardIfPlayerLucky();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    Data::DungeonData& Record() const { return *_dungeons->dungeonData; }
    int64_t NowUtc() const { return Time::NowUtcOr(_time.Get(), 0); }
    void DungeonStateSet(Data::EnumDungeonEventState state);
    void RewardsCollected(const Rewards::Data::RewardsData& rewards);

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Rewards::RewardsCoreLogic> _rewards{this};

    int32_t _dungeonPartsPassed = 0;
    bool _dungeonLoaded = false;
    std::vector<framework::Connection> _connections;
};

} // namespace Dungeons
