// Authored monthly events for the tests: a short track (targets 0, 10, 20, 15 and 25 points), free rows of
// coins and items, pass rows of emeralds and energy, three daily rewards with different kinds, and the
// event item (an apple chain stands in for it) with its points per level.
#pragma once

#include "events/monthly-event/MonthlyEventSettings.h"

#include <string>

namespace monthlytest {

using Items::Data::ItemWithCount;
using Shop::Data::EnumCurrencyType;

inline ItemWithCount Currency(EnumCurrencyType currency, int32_t count) {
    ItemWithCount entry;
    entry.currency = currency;
    entry.count = count;
    return entry;
}

inline ItemWithCount Item(Items::Data::EnumItemType type, int32_t level) {
    ItemWithCount entry;
    entry.item = Items::Data::ItemTypeAndLevel(type, level);
    entry.count = 1;
    return entry;
}

inline MonthlyEvent::Settings::MonthlyEventSettings Event(std::string id, std::string start, std::string end) {
    using Items::Data::EnumItemType;
    MonthlyEvent::Settings::MonthlyEventSettings event;
    event.Id = std::move(id);
    event.StartDate = std::move(start);
    event.EndDate = std::move(end);
    const int32_t targets[] = {0, 10, 20, 15, 25};
    for (int k = 0; k < 5; ++k) {
        MonthlyEvent::Settings::MonthlyEventRewardSettings step;
        step.TargetReward = targets[k];
        step.SimpleRewards = {Currency(EnumCurrencyType::Coins, 10 * (k + 1))};
        if (k == 2)
            step.SimpleRewards.push_back(Item(EnumItemType::Herb, 2));
        step.SeasonPassRewards = {Currency(EnumCurrencyType::Emeralds, k + 1), Currency(EnumCurrencyType::Energy, 5)};
        event.Rewards.push_back(step);
    }
    event.SeasonPassCountInventorySlot = 3;
    event.Item = Items::Data::ItemTypeAndLevel(EnumItemType::Clover, 1);
    event.ItemProgress = {1, 3, 7};
    event.PurchaseKeySeasonPass = Purchases::Data::EnumProduct::SeasonPass;
    event.ProbabilityCreateItems = {{"all", 1, 20, 100.0f}};
    event.DailyRewards = {{1, {Currency(EnumCurrencyType::Energy, 7)}},
                          {2, {Currency(EnumCurrencyType::Coins, 30)}},
                          {3, {Item(EnumItemType::Apple, 2)}}};
    event.MinPlayerLevelForStart = 1;
    return event;
}

} // namespace monthlytest
