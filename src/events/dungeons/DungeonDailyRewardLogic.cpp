/*
 * Keeps the dungeon's daily reward current and rolls for it as the player passes roads. Each
 * update first makes sure a reward is chosen for the day, then draws it, then rolls if the count
 * of passed parts has grown since the last processed frame. The results live in the shared dungeon
 * record, while this class keeps only the last seen part count, the loaded flag and its
 * subscriptions. A win is handed to the reward logic, whose collected event comes back here to
 * clear the pending flag and queue the dungeon screen.
 */
#include "events/dungeons/DungeonDailyRewardLogic.h"

#include "events/dungeons/DungeonsCalendar.h"
#include "events/dungeons/refs/DungeonViewRefs.h"

#include "common/RandomHelper.h"
#include "common/TimeHelper.h"
#include "views/TimeText.h"

#include "platform/ui/Image.h"

namespace Dungeons {

using Data::EnumDungeonEventState;

DungeonDailyRewardLogic::DungeonDailyRewardLogic() = default;
DungeonDailyRewardLogic::~DungeonDailyRewardLogic() = default;

void DungeonDailyRewardLogic::OnAwake() {
    if (!_dungeons)
        return;
    if (_rewards)
        _connections.push_back(_rewards->OnRewardsCollected.Subscribe(
            [this](const Rewards::Data::RewardsData& rewards) { RewardsCollected(rewards); }));
    _connections.push_back(
        _dungeons->OnDungeonEventStateSet.Subscribe([this](EnumDungeonEventState state) { DungeonStateSet(state); }));
    _connections.push_back(
        _dungeons->OnLoadedDungeon.Subscribe([this](Refs::DungeonViewRefs*) { _dungeonLoaded = true; }));
}

void DungeonDailyRewardLogic::OnDestroyed() {
    for (framework::Connection& connection : _connections)
        connection.Disconnect();
    _connections.clear();
}

void DungeonDailyRewardLogic::OnStart() {
    // Parts passed before the start are the baseline, so they are not rolled again.
    if (_dungeons)
        _dungeonPartsPassed = Record().dungeonPartsPassed;
}

void DungeonDailyRewardLogic::OnUpdate() {
    if (!_dungeons || !_dungeons->settingsValid || !_dungeonLoaded)
        return;
    if (Record().dungeonEventStartTicks != 0) {
        TryGenerateDailyReward();
        DrawDailyReward();
        GiveRewardIfPlayerLucky();
    }
    // Updated after the roll, which compares against the old value, and also when no event has
    // started, so that growth is not rolled later.
    _dungeonPartsPassed = Record().dungeonPartsPassed;
}

void DungeonDailyRewardLogic::DungeonStateSet(EnumDungeonEventState state) {
    // Entering the stage picks a reward at once, whatever time is left on the previous one, and
    // does not wait for _dungeonLoaded.
    if (state == EnumDungeonEventState::InProgress)
        GenerateDailyReward();
}

void DungeonDailyRewardLogic::RewardsCollected(const Rewards::Data::RewardsData& rewards) {
    // The event covers rewards of other sources too; only this one concerns the dungeon screen.
    if (rewards.source != Rewards::Data::EnumRewardSource::DungeonDailyReward || !_dungeons)
        return;
    Record().tryGiveDailyReward = false;
    if (_views)
        _views->AddWaiting(::Views::Data::EnumView::Dungeon);
}

void DungeonDailyRewardLogic::TryGenerateDailyReward() {
    const Settings::DungeonEventSettings* event = _dungeons->CurrentDungeonsEventSettings();
    if (!event || event->dailyRewards.empty())
        return;
    Data::DungeonData& record = Record();
    // Zero ticks mean no reward was ever chosen: the list's first one is taken, and its time
    // stamped so that the countdown below has a start.
    if (record.dailyRewardLastUpdateTicks == 0) {
        record.dailyReward = event->dailyRewards.front();
        record.dailyRewardLastUpdateTicks = NowUtc();
    }
    // The deadline is the day boundary after the last choice, not 24 hours from it: a reward
    // chosen at 18:00 UTC has 3600 seconds left at 23:00.
    record.secondsTillDailyRewardUpdate =
        Calendar::SecondsBetween(NowUtc(), Helpers::TimeHelper::NextDay00(record.dailyRewardLastUpdateTicks));
    if (record.secondsTillDailyRewardUpdate <= 0.0f)
        GenerateDailyReward();
}

void DungeonDailyRewardLogic::GenerateDailyReward() {
    const Settings::DungeonEventSettings* event = _dungeons ? _dungeons->CurrentDungeonsEventSettings() : nullptr;
    if (!event || event->dailyRewards.empty())
        return;
    Data::DungeonData& record = Record();
    const int64_t now = NowUtc();
    record.dailyRewardLastUpdateTicks = now;
    // Later events: the same reward for every player on a given UTC day; the first event: in list order.
    const int32_t k = record.eventsPassed > 0 ? Calendar::DayOfYear(now) - 1 : record.dailyRewardsGenerated;
    const auto count = static_cast<int32_t>(event->dailyRewards.size());
    // The double modulo keeps the index in range even for a negative k; count is above zero
    // because empty lists returned earlier. In a later event with 7 rewards, day 33 gives k = 32
    // and index 4, the fifth reward.
    record.dailyReward = event->dailyRewards[static_cast<std::size_t>(((k % count) + count) % count)];
    record.dailyRewardsGenerated += 1;
}

void DungeonDailyRewardLogic::DrawDailyReward() {
    Refs::DungeonViewRefs* view = _dungeons->DungeonView.Get();
    if (!view)
        return;
    if (platform::ui::Image* image = view->dailyRewardImage.Get())
        image->sprite = _items ? _items->GetItemSprite(Record().dailyReward, false) : std::string{};
    // On the frame a reward expires, the seconds are still zero or below until the next update
    // recomputes them, hence the clamp.
    if (Common::TimeText* text = view->dailyRewardTimeLeftText.Get())
        text->SetTime(std::max(0.0f, Record().secondsTillDailyRewardUpdate));
}

void DungeonDailyRewardLogic::GiveRewardIfPlayerLucky() {
    Data::DungeonData& record = Record();
    // Growth by several parts within one frame still makes a single roll, and a count that was
    // reset to a lower value makes none.
    if (_dungeonPartsPassed >= record.dungeonPartsPassed)
        return;
    record.dailyRewardChecksCount += 1;
    const float chance = record.selectedRoad ? record.selectedRoad->dailyRewardChance : 0.0f;
    if (!Helpers::RandomHelper::Random(chance))
        return;
    record.tryGiveDailyReward = true;
    // DungeonAnalyticsLogic watches this counter to report the win.
    record.dailyRewardsGivenCount += 1;
    const Settings::DungeonsSettings& settings = _dungeons->settings;
    // Zero steps with at least one dungeon passed means the road just completed a dungeon, so the
    // longer sequence has its own delay setting.
    const float delay = record.dungeonStepsPassed == 0 && record.dungeonsPassed > 0 ? settings.dailyRewardWithChestDelay
                                                                                    : settings.dailyRewardDelay;
    if (_rewards)
        _rewards->AddItems(Rewards::Data::EnumRewardSource::DungeonDailyReward, Items::Data::EnumField::Main,
                           Items::Data::EnumField::Main, delay, {record.dailyReward});
}

} // namespace Dungeons
