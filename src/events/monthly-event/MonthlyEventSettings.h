// The authored monthly events: each with its dates (day.month.year texts, the last day included), its reward
// track (step 0 first; each step's target counts from the end of the one before), the event item with its
// points per level and its chances to drop on merges, the season pass's product, extra inventory cells and
// daily rewards, its title and the dialog that announces it. Read from data/events/MonthlyEventsSettings.json;
// the first entry whose dates hold the clock is the one that starts.
#pragma once

#include "items/data/ItemTypeAndLevel.h"
#include "items/data/ItemWithCount.h"
#include "shop/purchases/EnumProduct.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class PackagedData;
}

namespace MonthlyEvent::Settings {

struct ProbabilityCreateItem {
    std::string Id;
    // Inclusive range of merged item levels.
    int32_t StartLevel = 0;
    int32_t EndLevel = 0;
    // Percent, 0 to 100.
    float Probability = 0.0f;

    bool IsInsideLevel(int32_t level) const { return StartLevel <= level && level <= EndLevel; }
    float NormalizeProbability() const { return Probability / 100.0f; }

    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("StartLevel", StartLevel);
        v("EndLevel", EndLevel);
        v("Probability", Probability);
    }
};

struct MonthlyEventRewardSettings {
    int32_t TargetReward = 0;
    std::vector<Items::Data::ItemWithCount> SimpleRewards;
    std::vector<Items::Data::ItemWithCount> SeasonPassRewards;

    template <class V> void Fields(V& v) {
        v("TargetReward", TargetReward);
        v("SimpleRewards", SimpleRewards);
        v("SeasonPassRewards", SeasonPassRewards);
    }
};

struct DailyRewardData {
    // Day of the event, from 1.
    int32_t day = 0;
    std::vector<Items::Data::ItemWithCount> rewards;

    template <class V> void Fields(V& v) {
        v("day", day);
        v("rewards", rewards);
    }
};

struct MonthlyEventSettings {
    std::string Id;
    std::string StartDate;
    std::string EndDate;
    std::vector<MonthlyEventRewardSettings> Rewards;
    int32_t SeasonPassCountInventorySlot = 0;
    Items::Data::ItemTypeAndLevel Item;
    // Points of an event item of level n at n - 1.
    std::vector<int32_t> ItemProgress;
    Purchases::Data::EnumProduct PurchaseKeySeasonPass = Purchases::Data::EnumProduct::None;
    std::vector<ProbabilityCreateItem> ProbabilityCreateItems;
    std::vector<DailyRewardData> DailyRewards;
    std::string TermName;
    int32_t MinPlayerLevelForStart = 0;
    std::string StartDialogId;

    // 00:00 UTC of StartDate, and of the day after EndDate, in ticks; 0 while the text does not parse (tried
    // again on every use until it does).
    int64_t Start() const;
    int64_t End() const;
    // Whole days from Start to End.
    int32_t LengthInDays() const;

    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("StartDate", StartDate);
        v("EndDate", EndDate);
        v("Rewards", Rewards);
        v("SeasonPassCountInventorySlot", SeasonPassCountInventorySlot);
        v("Item", Item);
        v("ItemProgress", ItemProgress);
        v("PurchaseKeySeasonPass", PurchaseKeySeasonPass);
        v("ProbabilityCreateItems", ProbabilityCreateItems);
        v("DailyRewards", DailyRewards);
        v("TermName", TermName);
        v("MinPlayerLevelForStart", MinPlayerLevelForStart);
        v("StartDialogId", StartDialogId);
    }

private:
    mutable int64_t _start = 0;
    mutable int64_t _end = 0;
};

struct MonthlyEventsSettings {
    static constexpr const char* PackagedPath = "events/MonthlyEventsSettings.json";

    std::vector<MonthlyEventSettings> Events;

    template <class V> void Fields(V& v) { v("Events", Events); }

    // The packaged events; a missing or unreadable file is logged and gives none; an event whose dates do not
    // parse is logged and never starts.
    static MonthlyEventsSettings FromPackage(const platform::PackagedData& package);
};

} // namespace MonthlyEvent::Settings
