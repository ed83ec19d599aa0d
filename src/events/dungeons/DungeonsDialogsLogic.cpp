/*
 * Turns changes in the dungeon record into story dialogs. Three of them answer events (a state
 * change, collected rewards, a finished dialog), while the first-road dialog is found by polling:
 * each update compares the record with the values kept from the update before. The handlers read
 * the shared record at the moment they run and do not change it.
 */
#include "events/dungeons/DungeonsDialogsLogic.h"

#include "common/DelayedCallUtil.h"

#include <cstring>

namespace Dungeons {

using Data::EnumDungeonEventState;
using Rewards::Data::EnumRewardSource;

DungeonsDialogsLogic::DungeonsDialogsLogic() = default;
DungeonsDialogsLogic::~DungeonsDialogsLogic() = default;

// Without the dungeons feature nothing is subscribed, which is why the handlers use it unchecked.
void DungeonsDialogsLogic::OnAwake() {
    if (!_dungeons)
        return;
    _connections.push_back(_dungeons->OnDungeonEventStateSet.Subscribe(
        [this](EnumDungeonEventState state) { ShowDialogOnDungeonTimeEnd(state); }));
    if (_dialogs)
        _connections.push_back(
            _dialogs->OnDialogComplete.Subscribe([this](const std::string& id) { ShowDungeonAfterDialog(id); }));
    if (_rewards)
        _connections.push_back(_rewards->OnRewardsCollected.Subscribe(
            [this](const Rewards::Data::RewardsData& rewards) { OnRewardsCollected(rewards); }));
}

void DungeonsDialogsLogic::OnDestroyed() {
    // The subscribed lambdas capture this, so they must not outlive the object.
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

// Takes the loaded count as the starting point, so that a saved game does not look like a fresh
// roll.
void DungeonsDialogsLogic::OnStart() {
    if (_dungeons)
        _dailyRewardChecksCount = Record().dailyRewardChecksCount;
}

void DungeonsDialogsLogic::OnUpdate() {
    if (!_dungeons || !_dungeons->settingsValid)
        return;
    // Must come before the two copies below, or the count would never differ.
    ShowDungeonDialogs();
    _tryGiveDailyReward = Record().tryGiveDailyReward;
    _dailyRewardChecksCount = Record().dailyRewardChecksCount;
}

void DungeonsDialogsLogic::ShowDialog(const char* id) {
    if (_dialogs)
        _dialogs->ShowDialog(id, false);
}

void DungeonsDialogsLogic::ShowDungeonDialogs() {
    const Data::DungeonData& record = Record();
    if (record.dungeonsPassed != 0 || record.dungeonPartsPassed != 1 ||
        record.dailyRewardChecksCount == _dailyRewardChecksCount)
        return;
    // This is the value from the previous update: a daily reward pending then shows the dialog at
    // once, otherwise it waits for dialogDelay.
    if (_tryGiveDailyReward)
        ShowDialog(FirstRoadDialog);
    else
        Common::DelayedCallUtil::DelayedCall(*this, _dungeons->settings.dialogDelay,
                                             [this] { ShowDialog(FirstRoadDialog); });
}

void DungeonsDialogsLogic::ShowDialogOnDungeonTimeEnd(EnumDungeonEventState state) {
    if (state != EnumDungeonEventState::Finished || !_dungeons->settingsValid)
        return;
    const Data::DungeonData& record = Record();
    const int64_t now = Time::NowUtcOr(_time.Get(), 0);
    // The limit is 518,400 seconds in ticks of 100 nanoseconds; exactly six days is already too
    // late.
    if (record.finishedByTimer && !record.isDaily && now - record.finishedTicks < SixDaysTicks)
        ShowDialog(TimeOverDialog);
}

void DungeonsDialogsLogic::ShowDungeonAfterDialog(const std::string& dialogId) {
    if (!_views || !_dungeons->settingsValid)
        return;
    for (const char* id : {FirstRoadDialog, FirstDungeonDialog, TenthDungeonDialog})
        if (dialogId == id) {
            _views->AddWaiting(::Views::Data::EnumView::Dungeon);
            return;
        }
}

void DungeonsDialogsLogic::OnRewardsCollected(const Rewards::Data::RewardsData& rewards) {
    if (!_dungeons->settingsValid ||
        (rewards.source != EnumRewardSource::DungeonPrize && rewards.source != EnumRewardSource::DungeonGrandPrizes))
        return;
    const Data::DungeonData& record = Record();
    if (record.state == EnumDungeonEventState::Finished && !record.finishedByTimer)
        ShowDialog(GrandPrizesDialog);
    // Entering the second dungeon sets these counters to 1 and 0. Paying its first road makes the
    // parts 1, and the dialog is no longer due.
    if (record.dungeonsPassed == 1 && record.dungeonPartsPassed == 0)
        ShowDialog(FirstDungeonDialog);
    if (record.dungeonsPassed == 10 && record.dungeonPartsPassed == 0)
        ShowDialog(TenthDungeonDialog);
}

} // namespace Dungeons
