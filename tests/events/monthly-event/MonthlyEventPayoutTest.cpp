/*
 * Checks what is still owed to the player when an event ends, and what a claim of daily rewards
 * pays. Each case puts points and claimed marks on a new event, collects, and compares the rewards
 * as one line of text. Collecting also moves the marks of the free and pass rows, so the marks are
 * checked after the first call and a second call shows their effect.
 */
#include "events/monthly-event/MonthlyEventTestSettings.h"

#include "events/monthly-event/MonthlyEventPayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemWithCount;
using MonthlyEvent::Payout::CollectFinishRewards;
using monthlytest::Currency;
using monthlytest::Item;
using Shop::Data::EnumCurrencyType;

// A currency reads c, its enum number, x and the count; an item reads i, type, slash, level, x and
// the count. The expected strings therefore depend on the enums' numeric values and on the order
// of the rewards. No rewards give an empty string.
std::string Text(const std::vector<ItemWithCount>& rewards) {
    std::string out;
    for (const ItemWithCount& r : rewards) {
        if (!out.empty())
            out += ", ";
        out += r.IsCurrency()
                   ? "c" + std::to_string(static_cast<int>(r.currency))
                   : "i" + std::to_string(static_cast<int>(r.item.type)) + "/" + std::to_string(r.item.level);
        out += "x" + std::to_string(r.count);
    }
    return out;
}

// Targets 0, 10, 20, 15, 25; free rows coins 10..50 (step 2 also a herb); pass rows k+1 emeralds and 5
// energy; three days of daily rewards (7 energy, 30 coins, an apple) in a 28-day event.
TEST(MonthlyEventPayout, PaysEveryReachedUnclaimedStepOnceWithTheCurrenciesSummed) {
    struct Case {
        const char* name;
        int32_t points;
        int32_t freeClaimed;
        bool pass;
        int32_t passClaimed;
        int32_t dailyClaimed;
        const char* paid;
        int32_t freeAfter;
        int32_t passAfter;
    };
    // A claimed mark is the index of the last step taken, -1 for none. In "with the pass", 30
    // points reach step 2: coins 20 + 30, emeralds 2 + 3, energy 5 + 5. Items come first, then
    // emeralds, coins and energy.
    const Case cases[] = {
        {"nothing reached but step 0", 5, -1, false, -1, -1, "c1x10", 0, -1},
        {"step 0 already claimed", 5, 0, false, -1, -1, "", 0, -1},
        {"three steps, one claimed", 30, 0, false, -1, -1, "i44/2x1, c1x50", 2, -1},
        {"with the pass", 30, 0, true, 0, 2,
         // free steps 1, 2; pass steps 1, 2 (never step 0's); the third day's apple
         "i44/2x1, i17/2x1, c2x5, c1x50, c3x10", 2, 2},
        {"with the pass, every day open", 10, 1, true, 0, -1, "i17/2x1, c2x2, c1x30, c3x12", 1, 1},
        {"everything claimed", 500, 4, true, 4, 3, "", 4, 4},
    };
    for (const Case& c : cases) {
        auto event = std::make_shared<MonthlyEvent::Data::MonthlyEvent>(
            std::make_shared<MonthlyEvent::Settings::MonthlyEventSettings>(
                monthlytest::Event("e", "01.01.2027", "28.01.2027")));
        event->SetProgress(c.points);
        event->SetNumberRewardReceived(c.freeClaimed);
        event->SetNumberDailyRewardReceived(c.dailyClaimed);
        if (c.pass)
            event->SetIsActiveSeasonPass(true);
        // Set after the pass is turned on, since a new event's mark reads 0 from then on.
        event->SetNumberSeasonPassRewardReceived(c.passClaimed);
        EXPECT_EQ(Text(CollectFinishRewards(*event)), c.paid) << c.name;
        EXPECT_EQ(event->NumberRewardReceived(), c.freeAfter) << c.name;
        EXPECT_EQ(event->NumberSeasonPassRewardReceived(), c.passAfter) << c.name;
        // The daily mark stays put, so with the pass a second walk would find the same days open;
        // the repeat below is limited to cases without it.
        EXPECT_EQ(event->NumberDailyRewardReceived(), c.dailyClaimed) << c.name;
        // The steps are marked claimed: a second walk pays no step again.
        if (!c.pass)
            EXPECT_EQ(Text(CollectFinishRewards(*event)), "") << c.name;
    }
}

TEST(MonthlyEventPayout, ADailyClaimPaysEachOpenDaysOwnRewards) {
    auto settings = monthlytest::Event("e", "01.01.2027", "28.01.2027");
    settings.DailyRewards.push_back({4, {Currency(EnumCurrencyType::Energy, 3), Item(EnumItemType::Apple, 2)}});
    struct Case {
        int32_t from;
        int32_t to;
        const char* paid;
    };
    // The range leaves out its first day and includes its last: 1 to 4 pays days 2, 3 and 4. Equal
    // rewards merge where the first one stood, so the two apples become one entry ahead of day 4's
    // energy.
    const Case cases[] = {
        {-1, 1, "c3x7"},
        {0, 3, "c3x7, c1x30, i17/2x1"},
        {1, 4, "c1x30, i17/2x2, c3x3"},
        {4, 9, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(MonthlyEvent::Payout::DailyRewardsOfDays(settings, c.from, c.to)), c.paid)
            << c.from << "-" << c.to;
}

} // namespace
