/*
 * Keeps the points and claim counters of a monthly event and derives from them the waiting-reward
 * flag and the level. Points and row claims are stored first, then the derived values are
 * recounted, and only then is the setter's own event raised, so its listeners read current state.
 * The settings must not be null, since the recounts read their reward steps.
 */
#include "events/monthly-event/MonthlyEvent.h"

#include <algorithm>
#include <utility>

namespace MonthlyEvent::Data {

MonthlyEvent::MonthlyEvent(std::shared_ptr<const Settings::MonthlyEventSettings> settings)
    : Settings(std::move(settings)) {}

void MonthlyEvent::SetProgress(int32_t value) {
    _progress = value;
    UpdateExistReward();
    UpdateProgressLevel();
    OnChangedProgress.Invoke(_progress);
}

void MonthlyEvent::AddProgressByEventItem(Items::Data::ItemTypeAndLevel item, int32_t value) {
    _progress += value;
    UpdateExistReward();
    UpdateProgressLevel();
    OnChangedProgress.Invoke(_progress);
    // The item event carries only the points just added, while OnChangedProgress carries the
    // total.
    OnEventItemUse.Invoke(value, item);
}

void MonthlyEvent::SetNumberRewardReceived(int32_t value) {
    _numberRewardReceived = value;
    UpdateExistReward();
    RewardReceived.Invoke(value);
}

void MonthlyEvent::SetNumberSeasonPassRewardReceived(int32_t value) {
    _numberSeasonPassRewardReceived = value;
    UpdateExistReward();
    SeasonPassRewardReceived.Invoke(value);
}

void MonthlyEvent::SetNumberDailyRewardReceived(int32_t value) {
    _numberDailyRewardReceived = value;
    DailyRewardReceived.Invoke(value);
}

void MonthlyEvent::SetIsActiveSeasonPass(bool value) {
    _isActiveSeasonPass = value;
    // The pass flag is already set here, so the recount inside this setter includes the pass row;
    // SeasonPassRewardReceived is raised before OnChangeActiveSeasonPass.
    if (value && _numberSeasonPassRewardReceived < 0)
        SetNumberSeasonPassRewardReceived(0);
    UpdateExistReward();
    OnChangeActiveSeasonPass.Invoke(value);
}

void MonthlyEvent::SetExistReachedReward(bool value) {
    _existReachedReward = value;
    OnExistReward.Invoke(value);
}

bool MonthlyEvent::IsAllDailyRewardReceived() const {
    return _numberDailyRewardReceived >= static_cast<int32_t>(Settings->DailyRewards.size());
}

void MonthlyEvent::UpdateExistReward() {
    // Listeners of OnExistReward get false on every recount, followed by true when a reward waits.
    SetExistReachedReward(false);
    int32_t left = _progress;
    const auto& steps = Settings->Rewards;
    // With targets 5, 10 and 20, 15 points and the free counter at 0, step 0 is claimed and leaves
    // 10, so step 1 is reached and 0 < 1 raises the flag.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (left < steps[k].TargetReward)
            return;
        const auto step = static_cast<int32_t>(k);
        if (_numberRewardReceived < step) {
            SetExistReachedReward(true);
            return;
        }
        left -= steps[k].TargetReward;
        if (_isActiveSeasonPass && _numberSeasonPassRewardReceived < step) {
            SetExistReachedReward(true);
            return;
        }
    }
}

void MonthlyEvent::UpdateProgressLevel() {
    // Step 0 is the starting step, not a level, and its target is not deducted.
    int32_t left = _progress;
    int32_t reached = 0;
    const auto& steps = Settings->Rewards;
    for (std::size_t k = 1; k < steps.size(); ++k) {
        if (left < steps[k].TargetReward)
            break;
        left -= steps[k].TargetReward;
        ++reached;
        // The level never falls here. Restoring it with SetEventProgressLevel before the points
        // keeps levels already reached from being announced again.
        while (reached > _eventProgressLevel) {
            ++_eventProgressLevel;
            EventReachNewLevel.Invoke(_eventProgressLevel);
        }
    }
}

// Unlike the level, this count deducts step 0's target: with targets 5, 10 and 20, 15 points reach
// step 1 but 14 only step 0.
int32_t MonthlyEvent::GetLastReachedReward() const {
    int32_t best = _numberRewardReceived;
    int32_t left = _progress;
    const auto& steps = Settings->Rewards;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (left < steps[k].TargetReward)
            break;
        left -= steps[k].TargetReward;
        best = std::max(best, static_cast<int32_t>(k));
    }
    return best;
}

} // namespace MonthlyEvent::Data
