/*
 * A monthly event is played inside a full test scene, from the conditions that let it start,
 * through event items, points and purchases, to the payout and the next event. Tests set progress
 * and claims directly on the current event, then advance the simulated time by three days to carry
 * it past its end. What was paid is checked as a difference from a balance read beforehand. Steps
 * count from 0, and a claim number of -1 means that no step has been claimed. The list of authored
 * events is read when the scene starts, so a test changes it before a start or restart.
 */
#include "events/monthly-event/MonthlyEventTestSupport.h"

#include "events/monthly-event/MonthlyEventStoredData.h"
#include "events/monthly-event/views/MonthlyEventViewLogic.h"
#include "events/monthly-event/views/MonthlyEventViewRefs.h"
#include "game/save/StoredDataRecords.h"

#include "platform/ui/Image.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using monthlytest::Currency;
using Purchases::Data::EnumProduct;
using Shop::Data::EnumCurrencyType;
using Views::Data::EnumView;

class MonthlyEventLogicTest : public monthlytest::MonthlyEventTest {
protected:
    // Only the main board is searched. Empty entries and records without data are skipped, since
    // both can occur in the item list.
    std::size_t CountOnBoard(EnumItemType type) const {
        const auto& items = Board().GetItems(Items::Data::EnumField::Main);
        return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [type](const auto* item) {
            return item && item->record->data && item->record->data->typeAndLevel.type == type;
        }));
    }
};

TEST_F(MonthlyEventLogicTest, StartsOnlyOnceTheFirstQuestsAreDoneAndTheStartUpScreensWereOffered) {
    // The scene is started without the usual helper, because this test completes the start check
    // itself and needs to look at the state before it.
    Start(MonthlyScene());
    Get<monthlytest::FakeTutorial>().firstQuestsDone = false;
    Frames(2);
    EXPECT_FALSE(Monthly().ExistActiveEvent()) << "before the start-up screens";
    Monthly().CompleteStartCheck();
    Frames(2);
    EXPECT_FALSE(Monthly().ExistActiveEvent()) << "before the first quests";
    // Changing the flag notifies nobody; the event starts because the conditions are looked at
    // again as frames pass.
    Get<monthlytest::FakeTutorial>().firstQuestsDone = true;
    Frame();
    ASSERT_TRUE(Monthly().ExistActiveEvent());
    EXPECT_EQ(Monthly().CurrentEvent()->Settings->Id, "december");
    EXPECT_EQ(Monthly().CurrentEvent()->NumberRewardReceived(), -1);
}

TEST_F(MonthlyEventLogicTest, SpawnsTheEventItemByTheChanceOfTheMergedLevel) {
    StartMonthly();
    ASSERT_TRUE(Monthly().ExistActiveEvent());
    // The settings are exposed as const, so the cast lets one run serve every row. This is a
    // reference into the live settings: assigning to it below changes what the next draws use.
    auto& chances = const_cast<MonthlyEvent::Settings::MonthlyEventSettings&>(*Monthly().CurrentEvent()->Settings)
                        .ProbabilityCreateItems;
    struct Case {
        const char* name;
        std::vector<MonthlyEvent::Settings::ProbabilityCreateItem> chances;
        ItemTypeAndLevel merged;
        double low;
        double high;
    };
    // An entry holds an id, the lowest and highest merged level it applies to, and a percentage.
    // Each matching entry draws on its own, so two of 50 give 1 - 0.5 * 0.5 = 0.75. In the last
    // row level 3 lies outside "a", leaving a single draw of 0.5.
    const Case cases[] = {
        {"always", {{"a", 1, 5, 100}}, {EnumItemType::Apple, 3}, 1.0, 1.0},
        {"never at 0", {{"a", 1, 5, 0}}, {EnumItemType::Apple, 3}, 0.0, 0.0},
        {"outside the range", {{"a", 1, 2, 100}}, {EnumItemType::Apple, 3}, 0.0, 0.0},
        {"the event item itself", {{"a", 1, 5, 100}}, {EnumItemType::Clover, 1}, 0.0, 0.0},
        {"two draws of 50", {{"a", 1, 5, 50}, {"b", 3, 3, 50}}, {EnumItemType::Apple, 3}, 0.70, 0.80},
        {"one of the two ranges", {{"a", 1, 2, 50}, {"b", 3, 3, 50}}, {EnumItemType::Apple, 3}, 0.45, 0.55},
    };
    for (const Case& c : cases) {
        chances = c.chances;
        int spawned = 0;
        // With 1000 draws the share strays from 0.5 by about 0.016 as a standard deviation, so the
        // bands of 0.05 to either side leave room for chance. Fewer draws would need wider bands.
        constexpr int Draws = 1000;
        for (int i = 0; i < Draws; ++i)
            spawned += Monthly().CanSpawnEventItem(c.merged) ? 1 : 0;
        const double share = static_cast<double>(spawned) / Draws;
        EXPECT_GE(share, c.low) << c.name;
        EXPECT_LE(share, c.high) << c.name;
    }
}

TEST_F(MonthlyEventLogicTest, ADoubleTapTurnsAnEventItemIntoItsLevelsPointsAndLeavesOthers) {
    StartMonthly();
    ASSERT_TRUE(Monthly().ExistActiveEvent());
    Items::Refs::ItemRefs* clover = Place(EnumItemType::Clover, 2);
    Items::Refs::ItemRefs* high = Place(EnumItemType::Clover, 5); // past the points list
    Items::Refs::ItemRefs* apple = Place(EnumItemType::Apple, 2);
    Board().OnItemDoubleTapped.Invoke(*clover->record);
    Board().OnItemDoubleTapped.Invoke(*high->record);
    Board().OnItemDoubleTapped.Invoke(*apple->record);
    Frames(2);
    // Only the level 2 clover pays, and it gives 3 points. The level 5 clover has no entry in the
    // points list, so it stays on the board and is the one counted next.
    EXPECT_EQ(Monthly().CurrentEvent()->Progress(), 3);
    EXPECT_EQ(CountOnBoard(EnumItemType::Clover), 1u);
    EXPECT_EQ(CountOnBoard(EnumItemType::Apple), 1u);
    EXPECT_TRUE(Views().IsActive(EnumView::MonthlyEventProgress));
}

TEST_F(MonthlyEventLogicTest, TheFinishPaysInItsOwnFrameBeforeTheEventIsClearedAndRemovesTheEventItems) {
    StartMonthly();
    ASSERT_TRUE(Monthly().ExistActiveEvent());
    Place(EnumItemType::Clover, 1);
    const int32_t money = Shop().money;
    // Points for step 0 only: no last chance, the event finishes and pays step 0's free reward (10 coins).
    Monthly().CurrentEvent()->SetProgress(5);
    // A balance of -1 cannot match the expected sum, so the test also fails if the clearing
    // notification never arrives.
    int32_t moneyWhenCleared = -1;
    auto connection =
        Monthly().OnChangedMonthlyEvent.Subscribe([&](const std::shared_ptr<MonthlyEvent::Data::MonthlyEvent>& event) {
            // The notification carries null when the event is cleared. Reading the money here
            // shows that the payout came first.
            if (!event)
                moneyWhenCleared = Shop().money;
        });
    Advance(3 * 24 * 3600.0);
    EXPECT_FALSE(Monthly().ExistActiveEvent());
    EXPECT_EQ(moneyWhenCleared, money + 10);
    EXPECT_EQ(Shop().moneyVisible, Shop().money) << "paid without a fly effect";
    Frames(2);
    EXPECT_TRUE(CountOnBoard(EnumItemType::Clover) == 0);
    Save().SaveData(true);
    ASSERT_TRUE(Save().data->monthlyEvent);
    EXPECT_EQ(Save().data->monthlyEvent->idEvent, "");
    EXPECT_EQ(Save().data->monthlyEvent->numberRewardReceived, -1);
}

TEST_F(MonthlyEventLogicTest, TheSeasonPassIsGrantedOnceAndItsFinishPaysEveryEnergyEntry) {
    StartMonthly();
    ASSERT_TRUE(Monthly().ExistActiveEvent());
    auto& logic = Logic();
    EXPECT_TRUE(logic.CanGrantNow(EnumProduct::SeasonPass));
    EXPECT_FALSE(logic.CanGrantNow(EnumProduct::Subscription));
    // Any product other than the pass has to leave the event untouched.
    logic.OnPurchased(EnumProduct::Subscription);
    EXPECT_FALSE(Monthly().CurrentEvent()->IsActiveSeasonPass());
    logic.OnPurchased(EnumProduct::SeasonPass);
    EXPECT_TRUE(Monthly().CurrentEvent()->IsActiveSeasonPass());
    // Buying the pass leaves its row claimed up to step 0, so the finish pays that row from step 1
    // onwards.
    EXPECT_EQ(Monthly().CurrentEvent()->NumberSeasonPassRewardReceived(), 0);
    EXPECT_FALSE(logic.CanGrantNow(EnumProduct::SeasonPass)) << "bought once";
    EXPECT_EQ(Views().waitingRequests, (std::vector<EnumView>{EnumView::MonthlyEventDailyReward}));
    EXPECT_TRUE(logic.TryShowDailyReward()) << "day 1 is open";

    // Steps 0 to 2 reached, step 0 claimed: steps 1 and 2 pay 5 energy each on the pass row, and the three
    // daily rewards of the event's three days pay 7 energy more.
    Monthly().CurrentEvent()->SetNumberRewardReceived(0);
    Monthly().CurrentEvent()->SetProgress(30);
    Frame();
    const int32_t energy = EnergyMeter().energy;
    const int32_t emeralds = Shop().emeralds;
    Advance(3 * 24 * 3600.0);
    Frames(2);
    EXPECT_FALSE(Monthly().ExistActiveEvent());
    // Two pass steps of 5 and 7 from the daily rewards make 17; entries of the same currency have
    // to add up, not replace each other.
    EXPECT_EQ(EnergyMeter().energy - energy, 17);
    EXPECT_EQ(Shop().emeralds - emeralds, 2 + 3);
}

TEST_F(MonthlyEventLogicTest, TheRunningEventAndItsClaimsSurviveARestart) {
    StartMonthly();
    ASSERT_TRUE(Monthly().ExistActiveEvent());
    Monthly().CurrentEvent()->SetProgress(30);
    Monthly().CurrentEvent()->SetNumberRewardReceived(1);
    Logic().OnPurchased(EnumProduct::SeasonPass);
    Monthly().CurrentEvent()->SetNumberDailyRewardReceived(1);
    RestartMonthly(60);
    ASSERT_TRUE(Monthly().ExistActiveEvent());
    // The event is fetched again after the restart, because the object from the first run does not
    // carry over.
    const auto& event = *Monthly().CurrentEvent();
    EXPECT_EQ(event.Settings->Id, "december");
    EXPECT_EQ(event.Progress(), 30);
    // The level is worked out from the restored progress: 30 points reach step 2.
    EXPECT_EQ(event.EventProgressLevel(), 2);
    EXPECT_EQ(event.NumberRewardReceived(), 1);
    EXPECT_EQ(event.NumberSeasonPassRewardReceived(), 0);
    EXPECT_EQ(event.NumberDailyRewardReceived(), 1);
    EXPECT_TRUE(event.IsActiveSeasonPass());
}

TEST_F(MonthlyEventLogicTest, ASavedEventNoLongerAuthoredIsForgottenAndTheNextOneStarts) {
    StartMonthly();
    Monthly().CurrentEvent()->SetProgress(12);
    // The saved id no longer matches any authored event once the scene is rebuilt from this list.
    events = {monthlytest::Event("other", "26.12.2026", "28.12.2026")};
    RestartMonthly(60);
    ASSERT_TRUE(Monthly().ExistActiveEvent());
    EXPECT_EQ(Monthly().CurrentEvent()->Settings->Id, "other");
    // The 12 points belonged to the forgotten event and must not pass to its successor.
    EXPECT_EQ(Monthly().CurrentEvent()->Progress(), 0);
}

TEST_F(MonthlyEventLogicTest, AReachedStepBeyondTheFirstGetsTheLastChanceAndLeavingItPays) {
    StartMonthly();
    // Ten points reach step 1, which is enough for the offer; with step 0 alone the event finishes
    // without one.
    Monthly().CurrentEvent()->SetProgress(10);
    const int32_t money = Shop().money;
    Advance(3 * 24 * 3600.0);
    Frame();
    // The offer stands: the event stays current, so no other event starts meanwhile.
    EXPECT_TRUE(Monthly().ExistActiveEvent());
    // Other screens may be waiting as well, so the request is searched for instead of comparing
    // the whole queue.
    EXPECT_NE(
        std::find(Views().waitingRequests.begin(), Views().waitingRequests.end(), EnumView::MonthlyEventLastChance),
        Views().waitingRequests.end());
    Monthly().TryFinishMonthlyEvent();
    EXPECT_FALSE(Monthly().ExistActiveEvent());
    // No step was claimed, so leaving the offer pays the free rewards of steps 0 and 1, 10 and 20
    // coins.
    EXPECT_EQ(Shop().money - money, 10 + 20);
}

TEST_F(MonthlyEventLogicTest, TheLastChanceListsExactlyWhatBuyingThePassPaysAtTheFinish) {
    StartMonthly();
    Monthly().CurrentEvent()->SetProgress(30);
    Monthly().CurrentEvent()->SetNumberRewardReceived(0);
    Advance(3 * 24 * 3600.0);
    ASSERT_TRUE(Monthly().ExistActiveEvent()) << "the offer stands";
    // The list is taken before the purchase, because buying the pass during the offer finishes the
    // event at once.
    const MonthlyEvent::Rewards shown = Get<MonthlyEvent::Views::MonthlyEventViewLogic>().LastChanceRewards();
    // Free steps 1 and 2, pass steps 1 and 2 (never step 0's) and the three days' gifts.
    std::vector<MonthlyEvent::Rewards> paid;
    auto connection =
        Monthly().OnGetReward.Subscribe([&paid](const std::string&, const MonthlyEvent::Rewards& rewards,
                                                std::optional<platform::Rect>, bool) { paid.push_back(rewards); });
    Logic().OnPurchased(EnumProduct::SeasonPass);
    EXPECT_FALSE(Monthly().ExistActiveEvent());
    // Everything arrives in a single batch. The sizes are asserted before the loop indexes both
    // lists, and the comparison by position means that the order must match too.
    ASSERT_EQ(paid.size(), 1u);
    ASSERT_EQ(paid[0].size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(paid[0][i].currency, shown[i].currency) << i;
        EXPECT_EQ(paid[0][i].item, shown[i].item) << i;
        EXPECT_EQ(paid[0][i].count, shown[i].count) << i;
    }
    // Energy comes from both pass steps and from the daily gifts but takes one line, so equal
    // rewards are merged before they are shown.
    EXPECT_EQ(shown.size(), 5u); // herb, apple, emeralds, coins, energy
}

TEST_F(MonthlyEventLogicTest, TheScreensFollowASecondEventOfTheSameRun) {
    // This event begins when the first one's three days are over, so it can start as soon as that
    // one is cleared.
    events.push_back(monthlytest::Event("next", "29.12.2026", "31.12.2026"));
    StartMonthly();
    auto& views = Get<MonthlyEvent::Views::MonthlyEventViewRefs>();
    Monthly().CurrentEvent()->SetProgress(3);
    Frame();
    // The bar shows the share of the way to the next step: 3 of 10 points.
    EXPECT_FLOAT_EQ(views.topFill->fillAmount, 0.3f);
    Advance(3 * 24 * 3600.0);
    Frames(2);
    ASSERT_TRUE(Monthly().ExistActiveEvent());
    ASSERT_EQ(Monthly().CurrentEvent()->Settings->Id, "next");
    EXPECT_FLOAT_EQ(views.topFill->fillAmount, 0.0f);
    // Progress on the second event has to move the same bar, which fails if the view still listens
    // to the first event.
    Monthly().CurrentEvent()->SetProgress(4);
    Frame();
    EXPECT_FLOAT_EQ(views.topFill->fillAmount, 0.4f);
}

} // namespace
