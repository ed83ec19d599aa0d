// The reporters in the game scene: the start's own reports and the day-of-play count over restarts, the
// conversion milestones, the economy's events, the screens, and the purchases with what they held.
#include "services/analytics/AnalyticsRecordingFixture.h"

#include "services/analytics/PurchasesAnalyticsLogic.h"

#include "wallet/energy/EnergyTransaction.h"
#include "resources/experience/ExperienceFeature.h"
#include "wallet/experience/ExperienceTransaction.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/data/SpecialOfferData.h"
#include "shop/data/SpecialOfferSettings.h"
#include "views/IViews.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using analyticstest::AnalyticsSceneTest;

// In seconds, and a double so that parts of a day work: 0.1 * Day is 8640 seconds.
constexpr double Day = 24 * 3600;

// A plain text search. Pieces that hold several keys in a row therefore also fix the order of
// those keys and that nothing stands between them.
bool Has(const std::string& json, const std::string& piece) {
    return json.find(piece) != std::string::npos;
}

TEST_F(AnalyticsSceneTest, TheStartsReportsCountTheStartsOfThisDevice) {
    // StartWithAnalytics() would not do here, since it forgets the reports of the start, which are
    // the subject of this test.
    StartShop(WithAnalytics());
    ASSERT_EQ(service.Count("technical"), 3u) << "game_start, loader_finish, first_update";
    std::string steps;
    // The three reports are joined into one text, so each step must be there but their order is
    // not checked.
    for (size_t i = 0; i < 3; ++i)
        steps += service.Json("technical", i);
    // No loading screen in this scene: its end is reported at once.
    for (const char* step : {"game_start", "loader_finish", "first_update"})
        EXPECT_TRUE(Has(steps, std::string(R"("step_name":")") + step + R"(","first_start":true)")) << step;
    EXPECT_EQ(service.Count("tester"), 1u) << "a release build's player";
    RestartShop(60, WithAnalytics());
    // The events of the first start are still recorded, as RestartShop() does not clear them.
    // Number 3, counted from 0, is thus the first report of the second start.
    EXPECT_TRUE(Has(service.Json("technical", 3), R"("first_start":false)"));
    EXPECT_EQ(service.Count("Day2"), 0u) << "never on the first day";
}

// Restarts on the days after the first start (in days, at the start's time of day), and what is counted.
struct DaysCase {
    // Also used as the name of the generated test, so it must be unique and made of letters,
    // digits and underscores only.
    const char* name;
    // Measured from the first start, not from the restart before, and in rising order.
    std::vector<double> restarts;
    int32_t days;
    size_t day2;
    size_t level7;
};

// Joins the analytics scene with the table of cases; each case runs as a test of its own with a
// fresh scene and service.
class DaysOfPlay : public AnalyticsSceneTest, public ::testing::WithParamInterface<DaysCase> {};

TEST_P(DaysOfPlay, CountsCalendarDaysWithAStartAndSendsTheirMilestones) {
    const DaysCase& c = GetParam();
    StartShop(WithAnalytics());
    double at = 0;
    for (double day : c.restarts) {
        // RestartShop() takes the time since the last start, so the days are turned into steps:
        // {0.1, 2} waits 0.1 day and then 1.9 days.
        RestartShop((day - at) * Day, WithAnalytics());
        at = day;
    }
    EXPECT_EQ(Analytics().dayOfPlayNotInARow, c.days);
    EXPECT_EQ(service.Count("Day2"), c.day2);
    EXPECT_EQ(service.Count("Level7"), c.level7);
    // The starts may flag nothing else, whatever the case.
    for (const auto& flagged : service.flagged)
        EXPECT_TRUE(flagged.name == "Day2" || flagged.name == "Level7") << flagged.name;
}

// In the third case 0.1 falls on day one, 2 and 2.1 on day three and 9 on day ten, which makes 3
// days with a start. Day2 is not sent there, because the day right after the first was skipped. In
// the last case the count goes on to 8, and Level7 is still sent only once.
INSTANTIATE_TEST_SUITE_P(Cases, DaysOfPlay,
                         ::testing::Values(DaysCase{"FirstStartIsDayOne", {}, 1, 0, 0},
                                           DaysCase{"SameDayTwice", {0.1, 0.2}, 1, 0, 0},
                                           DaysCase{"DaysOneThreeAndTen", {0.1, 2, 2.1, 9}, 3, 0, 0},
                                           DaysCase{"TheNextDaySendsDay2Once", {1, 1.1}, 2, 1, 0},
                                           DaysCase{"SeventhDistinctDay", {1, 2, 3, 4, 5, 6, 7}, 8, 1, 1}),
                         [](const ::testing::TestParamInfo<DaysCase>& info) { return std::string(info.param.name); });

TEST_F(AnalyticsSceneTest, LevelMilestonesAndThirtyMinutesOfPlay) {
    StartWithAnalytics();
    auto& experience = Get<Experience::ExperienceFeature>();
    // Each level gets its own frame, because the reporter sees a change by comparing from frame to
    // frame. The five changes give five "new_level" reports, the step down from 6 to 5 included.
    for (int32_t level : {4, 6, 5, 12, 13}) {
        experience.playerLevel = level;
        Frame();
    }
    EXPECT_EQ(service.Count("Level5"), 1u) << "a jump over 5 sends nothing; reaching it does";
    EXPECT_EQ(service.Count("new_level"), 5u);
    EXPECT_TRUE(Has(service.Json("new_level", 4), R"("level":13)"));
    // The time is in seconds and jumps straight to 1800. Fifteen spans of two minutes fit into it,
    // yet only one "two_minutes_passed" is sent: the missed ones are not made up for.
    Analytics().gameTime = 30 * 60;
    Frames(3);
    EXPECT_EQ(service.Count("Play30"), 1u);
    EXPECT_EQ(service.Count("two_minutes_passed"), 1u) << "the count jumped once";
}

TEST_F(AnalyticsSceneTest, CompleteLevelOnlyForTheListedLevels) {
    StartWithAnalytics();
    auto& experience = Get<Experience::ExperienceFeature>();
    for (int32_t level : {12, 13}) {
        experience.playerLevel = level;
        // The signal is raised by hand and no frame runs, so "complete_level" hangs on the signal
        // and not on the frame's comparison. Of the two levels only 13 is on the list.
        experience.OnLeveledUp.Invoke();
    }
    ASSERT_EQ(service.Count("complete_level"), 1u);
    EXPECT_TRUE(Has(service.Json("complete_level"), R"("level":13)"));
}

TEST_F(AnalyticsSceneTest, TheEconomysTransactionsAreReportedByCurrencyAndSign) {
    StartWithAnalytics();
    using Shop::Data::CurrencyTransaction;
    using Shop::Data::EnumCurrencyChangeCategory;
    using Shop::Data::EnumCurrencyType;
    auto& shop = Get<Shop::Logic::ShopFeature>();
    shop.CreateTransaction(std::make_shared<CurrencyTransaction>(
        "skip_item_cooldown", EnumCurrencyChangeCategory::DebugConsole, EnumCurrencyType::Coins, -50, true));
    shop.CreateTransaction(std::make_shared<CurrencyTransaction>("gift", EnumCurrencyChangeCategory::DebugConsole,
                                                                 EnumCurrencyType::Emeralds, 5, true));
    // The category None keeps a transaction out of the reports. It is in coins, so it would raise
    // the "soft_currency" count to 2 if it were reported.
    shop.CreateTransaction(std::make_shared<CurrencyTransaction>("quiet", EnumCurrencyChangeCategory::None,
                                                                 EnumCurrencyType::Coins, 5, true));
    Frame();
    ASSERT_EQ(service.Count("soft_currency"), 1u);
    EXPECT_TRUE(
        Has(service.Json("soft_currency"), R"("category":"DebugConsole","item_id":"skip_item_cooldown","value":-50)"));
    EXPECT_EQ(service.Count("hard_currency"), 1u);

    auto& energy = Get<Energy::EnergyFeature>();
    // Spent first and gained after: only the gain of 7 may appear, so the one recorded event must
    // be the second transaction.
    energy.PostTransaction(std::make_shared<Energy::Data::EnergyTransaction>(
        "tap", Energy::Data::EnumEnergyChangeCategory::DebugConsole, -3, true));
    energy.PostTransaction(std::make_shared<Energy::Data::EnergyTransaction>(
        "gift", Energy::Data::EnumEnergyChangeCategory::DebugConsole, 7, true));
    Frames(2);
    ASSERT_EQ(service.Count("get_energy"), 1u) << "energy spent is not reported";
    EXPECT_TRUE(Has(service.Json("get_energy"), R"("value":7)"));

    Get<Experience::ExperienceFeature>().AddExperience(Experience::Data::ExperienceTransaction(
        "merge", Experience::Data::EnumExperienceChangeCategory::ConsumeItem, 2, std::nullopt));
    Frame();
    EXPECT_TRUE(Has(service.Json("get_experience"), R"("category":"ConsumeItem","item_id":"merge","value":2)"));
}

TEST_F(AnalyticsSceneTest, AScreensFirstShowIsKnownAcrossRestartsAndItsCloseCarriesTheTimeShown) {
    StartWithAnalytics();
    auto& views = Get<Views::IViews>();
    // The signals are raised by hand, so no real screen has to open; the reporter sees only the
    // screen and whether it is shown.
    views.OnSetActive.Invoke(Views::Data::EnumView::Shop, true);
    // The 7.5 seconds come out as 7 in the close event: the fraction is dropped, not rounded. A
    // show event has a duration of 0.
    engine->Tick(7.5);
    views.OnSetActive.Invoke(Views::Data::EnumView::Shop, false);
    views.OnSetActive.Invoke(Views::Data::EnumView::Shop, true);
    EXPECT_TRUE(
        Has(service.Json("show_window", 0), R"("window_id":"Shop","is_first_popup_show":true,"show_duration":0)"));
    EXPECT_TRUE(
        Has(service.Json("close_window", 0), R"("window_id":"Shop","is_first_popup_show":false,"show_duration":7)"));
    EXPECT_TRUE(Has(service.Json("show_window", 1), R"("is_first_popup_show":false)"));
    RestartWithAnalytics(60);
    Get<Views::IViews>().OnSetActive.Invoke(Views::Data::EnumView::Shop, true);
    // The restart has cleared the recorded events, so number 0 is the first show of the new run.
    // It is not a first show, because the screen's record came back with the save.
    EXPECT_TRUE(Has(service.Json("show_window", 0), R"("is_first_popup_show":false)")) << "once per player";
}

TEST_F(AnalyticsSceneTest, TheSpecialOffersGroupFromNothingSendsOnlyItsAddition) {
    StartWithAnalytics();
    // Unlike the A/B group, whose first change also reports a removal with an empty name, a first
    // group here sends its addition alone.
    Get<Shop::Logic::ShopFeature>().specialOffersGroup = "b";
    Frame();
    ASSERT_EQ(service.Count("special_offers_group"), 1u);
    EXPECT_TRUE(Has(service.Json("special_offers_group"), R"("action":"add","group_name":"b")"));
    Get<Shop::Logic::ShopFeature>().specialOffersGroup = "c";
    Frame();
    // The events are not cleared in between, so the change from "b" to "c" adds numbers 1 and 2,
    // the removal first.
    EXPECT_TRUE(Has(service.Json("special_offers_group", 1), R"("action":"remove","group_name":"b")"));
    EXPECT_TRUE(Has(service.Json("special_offers_group", 2), R"("action":"add","group_name":"c")"));
}

TEST_F(AnalyticsSceneTest, TheFirstPurchaseIsReportedAsSuchAndTheNextOnlyAsAPayment) {
    StartWithAnalytics();
    for (int i = 0; i < 2; ++i) {
        Purchases().BuyProduct(Purchases::Data::EnumProduct::EmeraldsPack1);
        // A purchase is not finished when BuyProduct() returns; the frames let its answer arrive
        // before the next one starts.
        Frames(10);
    }
    ASSERT_EQ(service.Count("payment_succeed"), 2u);
    EXPECT_EQ(service.Count("first_purchase"), 1u);
    // The value of "is_first_payment" is the product's name and not true or false. On later
    // payments the key is left out.
    EXPECT_TRUE(
        Has(service.Json("payment_succeed", 0),
            R"("inapp_type":"EmeraldsPack1","is_first_payment":"EmeraldsPack1","inapp_content":"EmeraldsPack1")"));
    EXPECT_FALSE(Has(service.Json("payment_succeed", 1), "is_first_payment"));
    EXPECT_EQ(service.Json("payment_succeed", 0), service.Json("first_purchase", 0)) << "the same parameters";
    // The purchase's report precedes its billing success.
    std::vector<std::string> order;
    // Each event of interest becomes a short label. A billing action that is neither a start nor a
    // success would get no suffix and so break the comparison below.
    for (const auto& event : service.events)
        if (event.name == "payment_succeed" || event.name == "billing_action")
            order.push_back(event.name + (Has(event.json, "purchase_success") ? ":success"
                                          : Has(event.json, "start_purchase") ? ":start"
                                                                              : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"billing_action:start", "payment_succeed", "billing_action:success",
                                               "billing_action:start", "payment_succeed", "billing_action:success"}));
    ASSERT_EQ(service.attribution.size(), 2u);
    EXPECT_EQ(service.attribution[0].name, "af_purchase");
    int flaggedPayments = 0;
    // Flagged events wait until the second service is ready, so the flag is set and one frame is
    // run before they are counted. Other flagged events may arrive too, hence the filter by name.
    Analytics().googleAnalyticsReady = true;
    Frame();
    for (const auto& flagged : service.flagged)
        flaggedPayments += flagged.name == "payment_succeed" ? 1 : 0;
    EXPECT_EQ(flaggedPayments, 2) << "flagged for the second service";
}

TEST_F(AnalyticsSceneTest, AnOffersContentNamesWhatItGrants) {
    StartWithAnalytics();
    Shop::Data::SpecialOfferSettings offer;
    EXPECT_EQ(Get<Analytics::SpecialOffersAnalyticsLogic>().ContentText(offer), "") << "an empty offer";
    offer.coins = 500;
    offer.emeralds = 20;
    // An amount of zero is left out: the expected text goes from the gems straight to the items.
    offer.energy = 0;
    offer.items = {Items::Data::ItemTypeAndLevelPack(2, 1, Items::Data::EnumItemType::Apple)};
    const std::string text = Get<Analytics::SpecialOffersAnalyticsLogic>().ContentText(offer);
    // Only the beginning is compared. The first two numbers of the item pack appear as "2x1", and
    // what follows the dash is left open.
    EXPECT_EQ(text.rfind("coins_500/gems_20/2x1-", 0), 0u) << text;
}

} // namespace
