/*
 * Pays the alchemy's rewards in answer to signals on the shared state, and checks on each update
 * whether a daily special is due. A completed stage pays its rewards and hides the task holders
 * until RewardGained shows them again. A crafted task may win the special, which is paid and then
 * replaced through Draw. Both payouts go through PayIntoChest.
 */
#include "mini-games/alchemy/AlchemyRewardLogic.h"

#include "common/RandomHelper.h"
#include "common/TimeHelper.h"
#include "items/data/ItemsToChestTransaction.h"

#include "platform/core/Log.h"

#include <memory>

namespace Alchemy::Logic {

void AlchemyRewardLogic::OnAwake() {
    if (!_alchemy)
        return;
    // The part arrives with the signal, so the payout does not depend on what
    // currentAlchemyEventPart points to by then.
    _onStageCompleted = _alchemy->AlchemyStageCompleted.Subscribe([this](const Settings::AlchemyPartSettings& part) {
        PayIntoChest(part.rewards);
        SetHoldersActive(false);
    });
    _onTaskComplete =
        _alchemy->TaskComplete.Subscribe([this](const Settings::AlchemyTaskSettings& task) { OnTaskComplete(task); });
    _onRewardGained = _alchemy->RewardGained.Subscribe([this] { OnShowRewards(); });
}

void AlchemyRewardLogic::OnDestroyed() {
    _onStageCompleted.Disconnect();
    _onTaskComplete.Disconnect();
    _onRewardGained.Disconnect();
}

void AlchemyRewardLogic::OnUpdate() {
    if (!_alchemy || !_time || !_event || !_event->isEventActive)
        return;
    // A refresh date equal to the current time already counts as due.
    if (_alchemy->dailyReward.type == Items::Data::EnumItemType::None ||
        _alchemy->DailyRewardRefreshDate <= _time->nowUtc)
        Draw();
}

void AlchemyRewardLogic::Draw() {
    if (!_alchemy || !_time)
        return;
    AlchemyInternalFeature& a = *_alchemy;
    if (a.settings.dailyRewards.empty()) {
        // Checked at start; without a pool there is nothing to draw, and the refresh waits a day.
        a.DailyRewardRefreshDate = Helpers::TimeHelper::NextDay00(_time->nowUtc);
        return;
    }
    // The special and its date are both stored before the signal, so a subscriber reads a matching
    // pair.
    a.dailyReward = Helpers::RandomHelper::Random(a.settings.dailyRewards);
    a.DailyRewardRefreshDate = Helpers::TimeHelper::NextDay00(_time->nowUtc);
    a.DailyRewardChanged.Invoke(a.dailyReward);
}

void AlchemyRewardLogic::OnTaskComplete(const Settings::AlchemyTaskSettings& task) {
    // The roll comes first, whatever the step, so the draws that follow do not depend on it.
    const bool won = task.dailyRewardChance > 0 && Helpers::RandomHelper::Random(task.dailyRewardChance);
    // TaskComplete comes after the stage bookkeeping, so step 0 means this task ended its stage;
    // from step 1 on a won roll counts.
    if (!won || _alchemy->currentAlchemyStagePart <= 0)
        return;
    // Paying must precede Draw, which overwrites dailyReward; the other way round the newly drawn
    // special would be paid instead of the won one.
    if (_alchemy->dailyReward.type != Items::Data::EnumItemType::None)
        PayIntoChest({_alchemy->dailyReward});
    Draw();
}

void AlchemyRewardLogic::PayIntoChest(const std::vector<Items::Data::ItemTypeAndLevel>& items) {
    if (items.empty())
        return;
    if (!_items) {
        platform::Log::Error("Alchemy: no board on the scene; a reward could not be paid", this);
        return;
    }
    _items->PostChestBatch(
        Items::Data::ItemsToChestTransaction(items, Items::Data::EnumField::Main, std::vector<platform::Rect>{}));
}

// Needs _alchemy to be set. The subscriptions that lead here exist only if OnAwake found it; a
// direct caller of OnShowRewards has to make sure of it.
void AlchemyRewardLogic::SetHoldersActive(bool active) {
    if (!_alchemy->blueprintRefs)
        return;
    for (const auto& holder : _alchemy->blueprintRefs->tasksHoldersRefs)
        if (holder)
            holder->GetGameObject().SetActive(active);
}

void AlchemyRewardLogic::OnShowRewards() {
    SetHoldersActive(true);
}

} // namespace Alchemy::Logic
