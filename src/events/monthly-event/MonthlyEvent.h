// One running monthly event: its settings, the points collected, the claimed steps of the free and the pass
// rows, the claimed daily rewards, the pass and the pass level. Every write goes through a setter that keeps
// the "a reached reward waits" flag and the pass level up to date and tells the listeners, in this order:
// the points' setter recounts the waiting reward, then the level (one EventReachNewLevel per level gained,
// rising), then raises OnChangedProgress. Steps are reached strictly in order: step k is reached when the
// points left after the targets of the steps before it cover its own target.
#pragma once

#include "events/monthly-event/MonthlyEventSettings.h"

#include "items/data/ItemTypeAndLevel.h"

#include "framework/Event.h"

#include <cstdint>
#include <memory>

namespace MonthlyEvent::Data {

class MonthlyEvent {
public:
    // The reward window builds at most this many steps up front.
    static constexpr int32_t DEFAULT_COUNT_SHOW_REWARD = 46;

    explicit MonthlyEvent(std::shared_ptr<const Settings::MonthlyEventSettings> settings);

    const std::shared_ptr<const Settings::MonthlyEventSettings> Settings;

    framework::Event<int32_t> OnChangedProgress;
    framework::Event<int32_t> DailyRewardReceived;
    framework::Event<int32_t> RewardReceived;
    framework::Event<int32_t> SeasonPassRewardReceived;
    framework::Event<bool> OnChangeActiveSeasonPass;
    framework::Event<bool> OnExistReward;
    framework::Event<int32_t> EventReachNewLevel;
    framework::Event<int32_t, Items::Data::ItemTypeAndLevel> OnEventItemUse;
    framework::Event<> OnSeasonPassBought;

    int32_t Progress() const { return _progress; }
    void SetProgress(int32_t value);
    void AddProgressByEventItem(Items::Data::ItemTypeAndLevel item, int32_t value);
    int32_t NumberRewardReceived() const { return _numberRewardReceived; }
    void SetNumberRewardReceived(int32_t value);
    int32_t NumberSeasonPassRewardReceived() const { return _numberSeasonPassRewardReceived; }
    void SetNumberSeasonPassRewardReceived(int32_t value);
    int32_t NumberDailyRewardReceived() const { return _numberDailyRewardReceived; }
    void SetNumberDailyRewardReceived(int32_t value);
    bool IsActiveSeasonPass() const { return _isActiveSeasonPass; }
    // Activating the pass raises the pass counter from -1 to 0: step 0's pass reward is never offered.
    void SetIsActiveSeasonPass(bool value);
    bool ExistReachedReward() const { return _existReachedReward; }
    int32_t EventProgressLevel() const { return _eventProgressLevel; }
    void SetEventProgressLevel(int32_t value) { _eventProgressLevel = value; }
    bool ShownStartDialog = false;

    bool IsAllDailyRewardReceived() const;
    // The last step the points reach, or NumberRewardReceived when larger; -1 with nothing reached or claimed.
    int32_t GetLastReachedReward() const;
    void RiseSeasonPassBoughtEvent() { OnSeasonPassBought.Invoke(); }
    void UpdateExistReward();
    void UpdateProgressLevel();

private:
    void SetExistReachedReward(bool value);

    int32_t _progress = 0;
    int32_t _numberRewardReceived = -1;
    int32_t _numberSeasonPassRewardReceived = -1;
    int32_t _numberDailyRewardReceived = -1;
    bool _isActiveSeasonPass = false;
    bool _existReachedReward = false;
    int32_t _eventProgressLevel = 0;
};

} // namespace MonthlyEvent::Data
