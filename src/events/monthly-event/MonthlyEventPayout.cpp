/*
 * Turns event state and authored reward lists into flat lists to be paid, without granting
 * anything itself. The final payout runs through an accumulator that keeps items as separate
 * entries and sums currencies in fixed slots, while the daily list is gathered first and then
 * merged by kind. Only the final payout changes the event, by moving its two step counters forward
 * as it collects.
 */
#include "events/monthly-event/MonthlyEventPayout.h"

#include <algorithm>
#include <array>
#include <optional>

namespace MonthlyEvent::Payout {

namespace {

using Items::Data::ItemWithCount;
using Shop::Data::EnumCurrencyType;

// Accumulator for the final payout; an empty slot means that currency was never met, so it adds no
// entry to the result.
struct Totals {
    // Indexed by the payout order: emeralds, coins, energy, experience.
    std::array<std::optional<ItemWithCount>, 4> sums;
    Rewards items;

    void Add(const Rewards& list) {
        for (const ItemWithCount& entry : list) {
            if (!entry.IsCurrency()) {
                items.push_back(entry);
                continue;
            }
            const int slot = Slot(entry.currency);
            // A currency without a slot is dropped here.
            if (slot < 0)
                continue;
            auto& sum = sums[static_cast<std::size_t>(slot)];
            if (sum)
                sum->count += entry.count;
            else
                sum = entry;
        }
    }

    Rewards Result() const {
        Rewards result = items;
        for (const auto& sum : sums)
            if (sum)
                result.push_back(*sum);
        return result;
    }

    static int Slot(EnumCurrencyType currency) {
        switch (currency) {
        case EnumCurrencyType::Emeralds:
            return 0;
        case EnumCurrencyType::Coins:
            return 1;
        case EnumCurrencyType::Energy:
            return 2;
        case EnumCurrencyType::Experience:
            return 3;
        default:
            return -1;
        }
    }
};

// Currencies match on the currency alone; the item is compared only for entries that aren't
// currency.
bool SameKind(const ItemWithCount& a, const ItemWithCount& b) {
    return a.currency == b.currency && (a.IsCurrency() || a.item == b.item);
}

} // namespace

Rewards CollectFinishRewards(Data::MonthlyEvent& event) {
    Totals totals;
    const auto& steps = event.Settings->Rewards;
    int32_t left = event.Progress();
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Targets are per step, so points are used up along the way. With targets 10, 20, 30 and
        // 35 points, steps 0 and 1 are reached (35, then 25 left) and step 2 is not, as 5 is below
        // 30.
        if (left < steps[k].TargetReward)
            break;
        const auto step = static_cast<int32_t>(k);
        // The counter is the last claimed step index, so -1 means none: step 0 pays only while it
        // is below 0.
        if (event.NumberRewardReceived() < step) {
            event.SetNumberRewardReceived(step);
            totals.Add(steps[k].SimpleRewards);
        }
        // Subtracted for claimed steps too, since the points cover the whole track.
        left -= steps[k].TargetReward;
        if (event.IsActiveSeasonPass() && event.NumberSeasonPassRewardReceived() < step) {
            event.SetNumberSeasonPassRewardReceived(step);
            totals.Add(steps[k].SeasonPassRewards);
        }
    }
    if (event.IsActiveSeasonPass()) {
        const int32_t length = event.Settings->LengthInDays();
        for (const Settings::DailyRewardData& day : event.Settings->DailyRewards)
            if (day.day > event.NumberDailyRewardReceived() && day.day <= length)
                totals.Add(day.rewards);
    }
    return totals.Result();
}

Rewards DailyRewardsOfDays(const Settings::MonthlyEventSettings& settings, int32_t fromDay, int32_t toDay) {
    Rewards all;
    // From 2 to 5 takes days 3, 4 and 5.
    for (const Settings::DailyRewardData& day : settings.DailyRewards)
        if (day.day > fromDay && day.day <= toDay)
            all.insert(all.end(), day.rewards.begin(), day.rewards.end());
    return Merged(all);
}

Rewards Merged(const Rewards& rewards) {
    Rewards result;
    for (const ItemWithCount& entry : rewards) {
        auto same = std::find_if(result.begin(), result.end(),
                                 [&entry](const ItemWithCount& kept) { return SameKind(kept, entry); });
        if (same != result.end())
            same->count += entry.count;
        else
            result.push_back(entry);
    }
    return result;
}

} // namespace MonthlyEvent::Payout
