// The get-more-energy window's rules: the energy a rewarded ad gives and whether it is offered, the emerald
// price of each purchase of the day and its reset after local midnight, and an emerald purchase that the
// wallet refuses.
#include "resources/ResourcesTestSupport.h"

#include "wallet/energy/EnergyFeature.h"
#include "resources/energy/GetMoreEnergyViewLogic.h"
#include "resources/energy/views/GetMoreEnergyBuilder.h"

#include "core/time/TimeFeature.h"

#include <vector>

namespace {

using resourcestest::ResourcesTest;

// Replaces the packaged prices and amounts with small tables before the scene wakes, so the
// expected numbers below don't depend on the game's balance settings.
void Window(platform::Scene& scene) {
    auto* energy = scene.Find("Resources")->GetComponent<Energy::EnergyFeature>();
    energy->settings.energyForAd = {5, 15, 25};
    energy->settings.energyForAdForPayers = 40;
    energy->settings.energyForEmeralds = 100;
    energy->settings.emeraldsForEnergy = {10, 20, 40};
    Energy::Views::BuildGetMoreEnergy(scene);
}

class GetMoreEnergyTest : public ResourcesTest {
protected:
    Energy::GetMoreEnergyViewLogic& Logic() { return Get<Energy::GetMoreEnergyViewLogic>(); }
    int64_t Now() { return Get<Time::TimeFeature>().now; }
};

TEST_F(GetMoreEnergyTest, OffersTheAdAmountOfTheRunOrThePayersAmountOnce) {
    Start(Window);
    Energy::EnergyFeature& energy = EnergyMeter();
    struct Case {
        bool isPayer;
        int32_t watched;
        bool adLoaded;
        bool ready;
        int32_t amount;
    };
    // A non-payer's count picks from the table: 0, 1 and 2 give 5, 15 and 25. Past either end the
    // amount wraps around, 3 to the first entry and -1 to the last, but the ad isn't offered. A
    // payer gets 40 for the first ad and no second one. An ad that isn't loaded blocks the offer
    // without changing the amount.
    const std::vector<Case> cases = {
        {false, 0, true, true, 5},  {false, 1, true, true, 15},  {false, 2, true, true, 25},
        {false, 3, true, false, 5}, {false, 0, false, false, 5}, {true, 0, true, true, 40},
        {true, 1, true, false, 40}, {true, 0, false, false, 40}, {false, -1, true, false, 25},
    };
    for (const Case& c : cases) {
        energy.rewardedForEnergyWatchCount = c.watched;
        SCOPED_TRACE(testing::Message() << "payer " << c.isPayer << ", watched " << c.watched);
        EXPECT_EQ(energy.GetMoreEnergyRewardedAdReady(c.adLoaded, c.isPayer), c.ready);
        EXPECT_EQ(energy.EnergyAmountForGetMoreEnergyRewardedAd(c.isPayer), c.amount);
    }
}

TEST_F(GetMoreEnergyTest, PricesEachPurchaseOfTheDayFromTheTableAndStartsOverAfterLocalMidnight) {
    Start(Window);
    Shop().SetCurrencyAmount(Shop::Data::EnumCurrencyType::Emeralds, 1000, false);
    EnergyMeter().energy = 0;
    // The table has three prices, and purchases after the third stay at the last one. All five
    // cost 150, well within the 1000 set above.
    const std::vector<int32_t> prices = {10, 20, 40, 40, 40};
    for (size_t i = 0; i < prices.size(); ++i) {
        SCOPED_TRACE(i);
        const int32_t emeralds = Shop().emeralds;
        EXPECT_EQ(EnergyMeter().EmeraldsForNextEnergyPurchase(), prices[i]);
        // The click posts its change to the energy queue, so frames have to run before the balance
        // is read.
        Logic().GetForEmeraldsBtnClicked();
        Frames(2);
        EXPECT_EQ(Shop().emeralds, emeralds - prices[i]);
        EXPECT_EQ(EnergyMeter().energy, 100 * static_cast<int32_t>(i + 1));
    }
    // Still today a minute before local midnight, a new day a minute after it.
    const int64_t toMidnight = platform::TicksPerDay - Now() % platform::TicksPerDay;
    // The division drops a part of a second, and the minute taken off leaves room for it and for
    // the frames run on the way.
    Advance(static_cast<double>(toMidnight / platform::TicksPerSecond) - 60);
    EXPECT_EQ(EnergyMeter().EmeraldsForNextEnergyPurchase(), 40);
    Advance(2 * 60);
    // The new day sets the purchase count back, so the price is the first entry again and not the
    // 40 that five purchases had reached.
    EXPECT_EQ(EnergyMeter().EmeraldsForNextEnergyPurchase(), 10);
}

TEST_F(GetMoreEnergyTest, RefusedPurchaseGivesNoEnergyKeepsThePriceAndStillCountsTowardTheAdRun) {
    Start(Window);
    // One emerald short of the first price of 10, so the wallet has to refuse.
    Shop().SetCurrencyAmount(Shop::Data::EnumCurrencyType::Emeralds, 9, false);
    EnergyMeter().energy = 3;
    EnergyMeter().rewardedForEnergyWatchCount = 0;
    Logic().GetForEmeraldsBtnClicked();
    Frames(3);
    EXPECT_EQ(Shop().emeralds, 9);
    EXPECT_EQ(EnergyMeter().energy, 3);
    EXPECT_EQ(EnergyMeter().energyBoughtByEmeraldsCount, 0);
    // The click itself moves the ad run on, whether or not the wallet pays, so the next ad gives
    // the second amount, 15, instead of 5.
    EXPECT_EQ(EnergyMeter().rewardedForEnergyWatchCount, 1);
    EXPECT_EQ(EnergyMeter().EnergyAmountForGetMoreEnergyRewardedAd(false), 15);
}

TEST_F(GetMoreEnergyTest, PurchaseCounterOutsideThePriceTableTakesTheNearestPrice) {
    Start(Window);
    // A count of 2 is the last valid index. Below zero the first price holds and above the table
    // the last, so a damaged counter can't read outside it.
    for (const auto& [count, price] : std::vector<std::pair<int32_t, int32_t>>{{-4, 10}, {2, 40}, {99, 40}}) {
        EnergyMeter().energyBoughtByEmeraldsCount = count;
        EXPECT_EQ(EnergyMeter().EmeraldsForNextEnergyPurchase(), price) << count;
    }
    EnergyMeter().settings.emeraldsForEnergy.clear();
    // An empty table has no nearest entry, so the price falls back to 0.
    EXPECT_EQ(EnergyMeter().EmeraldsForNextEnergyPurchase(), 0);
}

} // namespace
