// The dungeon's story dialogs at their moments: "000-04" when the grand prizes of an event won by its last
// dungeon are collected, "000-05" after the roll of the first road of the first dungeon, "000-06" and
// "000-07" when the first and the tenth dungeon's prizes are collected, and "000-08" when the story event
// ran out of time. When "000-05", "000-06" or "000-07" ends, the dungeon screen is queued again.
#pragma once

#include "events/dungeons/DungeonsFeature.h"

#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "meta/dialogs/DialogsFeature.h"
#include "resources/rewards/RewardsCoreLogic.h"
#include "views/IViews.h"

#include <vector>

namespace Dungeons {

class DungeonsDialogsLogic : public framework::UpdateSystem {
public:
    static constexpr const char* GrandPrizesDialog = "000-04";
    static constexpr const char* FirstRoadDialog = "000-05";
    static constexpr const char* FirstDungeonDialog = "000-06";
    static constexpr const char* TenthDungeonDialog = "000-07";
    static constexpr const char* TimeOverDialog = "000-08";
    // Less than six days since the finish.
    static constexpr int64_t SixDaysTicks = 5'184'000'000'000LL;

    DungeonsDialogsLogic();
    ~DungeonsDialogsLogic() override;

    void ShowDungeonDialogs();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    Data::DungeonData& Record() const { return *_dungeons->dungeonData; }
    void ShowDialogOnDungeonTimeEnd(Data::EnumDungeonEventState state);
    void ShowDungeonAfterDialog(const std::string& dialogId);
    void OnRewardsCollected(const Rewards::Data::RewardsData& rewards);
    void ShowDialog(const char* id);

    framework::Inject<DungeonsFeature> _dungeons{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<Rewards::RewardsCoreLogic> _rewards{this};

    int32_t _dailyRewardChecksCount = 0;
    bool _tryGiveDailyReward = false;
    std::vector<framework::Connection> _connections;
};

} // namespace Dungeons
