// What the monthly event pays as lists of rewards, as pure functions of the running event: the final payout
// of a finished event (every reached, unclaimed step of the free row, and of the pass row with the pass, plus
// the pass holder's unclaimed daily rewards), and the daily rewards of a range of days, each day its own.
#pragma once

#include "events/monthly-event/MonthlyEvent.h"

#include "items/data/ItemWithCount.h"

#include <vector>

namespace MonthlyEvent::Payout {

using Rewards = std::vector<Items::Data::ItemWithCount>;

// Walks the track from step 0 with the point total, stopping at the first step not covered: each reached
// step above NumberRewardReceived is marked claimed (through the setter) and adds its free reward; with the
// pass, each reached step above NumberSeasonPassRewardReceived likewise adds its pass reward. With the pass,
// the daily rewards of every day above NumberDailyRewardReceived within the event's length are added (the
// daily counter is left). Items come in the order met; coins, emeralds, energy and experience are summed
// and appended in the order emeralds, coins, energy, experience; stars are dropped.
Rewards CollectFinishRewards(Data::MonthlyEvent& event);
// The rewards of the days after `fromDay` up to `toDay` (both counted from 1), each day's own list, equal
// entries merged into one with the summed count, in the order first met.
Rewards DailyRewardsOfDays(const Settings::MonthlyEventSettings& settings, int32_t fromDay, int32_t toDay);
// The lists merged: equal items or equal currencies become one entry with the summed count.
Rewards Merged(const Rewards& rewards);

} // namespace MonthlyEvent::Payout
