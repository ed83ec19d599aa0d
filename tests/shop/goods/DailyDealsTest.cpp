// The daily deals as the local clock moves: made from the settings on the first day and renewed at once,
// each bought once a day (free ones without a spend), all renewed at the first local midnight after the last
// renewal, with the zone the player is in at that moment; a purchase completed after a renewal still gives
// the item and leaves the renewed deals alone.
#include "items/ChestBatchesSent.h"
#include "shop/ShopTestSupport.h"

#include "shop/goods/DailyDealsOffersLogic.h"
#include "shop/views/ConvertCoinsToEmeraldsViewRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "core/time/TimeFeature.h"
#include "items/data/ItemsToChestTransaction.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// The local zone for one test, restored after it.
class Zone {
public:
    explicit Zone(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            _old = old;
        Set(zone);
    }
    ~Zone() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    void Set(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    std::optional<std::string> _old;
};

class DailyDeals : public shoptest::ShopTest {
protected:
    Shop::Views::ShopOfferRefs& Tile(size_t i) { return *Shop().shopView->dailyDealsOffers.at(i); }
    std::vector<int32_t> Counts() {
        std::vector<int32_t> counts;
        for (const auto& deal : Shop().dailyDealsOffersDatas)
            counts.push_back(deal.itemsCount);
        return counts;
    }
    void Buy(size_t i) {
        Tile(i).getBtn->onClick.Invoke();
        Frames(3);
    }
    void AdvanceToUtc(int64_t utcTicks) {
        Advance(static_cast<double>(utcTicks - engine->Clock().UtcNowTicks()) /
                static_cast<double>(platform::TicksPerSecond));
        Frames(2);
    }
    // The renewal falls on a midnight plus a millisecond (and the frame's fraction of one).
    static void ExpectMidnight(int64_t ticks, int64_t midnight) {
        EXPECT_GE(ticks, midnight + platform::TicksPerMillisecond);
        EXPECT_LT(ticks, midnight + 2 * platform::TicksPerMillisecond);
    }
    int ChestCount(Items::Data::ItemTypeAndLevel item) {
        int count = 0;
        for (const auto& batch : chesttest::SentChestBatches(Board()))
            for (const auto& entry : batch.items)
                count += entry.item == item ? 1 : 0;
        return count;
    }
};

TEST_F(DailyDeals, TheFirstDayMakesTheDealsFromTheSettingsAndEachSellsOnceWithFreeOnesWithoutASpend) {
    Zone zone("UTC");
    StartShop();
    const auto& settings = Shop().settings;
    ASSERT_GE(settings.dailyDealsOffers.size(), 2u);
    ASSERT_EQ(Shop().dailyDealsOffersDatas.size(), settings.dailyDealsOffers.size());
    for (size_t i = 0; i < settings.dailyDealsOffers.size(); ++i) {
        const auto& deal = Shop().dailyDealsOffersDatas[i];
        EXPECT_EQ(deal.item, settings.dailyDealsOffers[i]);
        EXPECT_EQ(deal.costInCoins, settings.dailyDealsCostsInCoins[i]);
        EXPECT_EQ(deal.itemsCount, 1);
        EXPECT_GE(deal.boughtTicks, resourcestest::StartTicks()) << "renewed in its first frame";
    }
    ExpectMidnight(Get<Shop::Logic::DailyDealsOffersLogic>().RenewalTicks(), platform::DateToTicks(2026, 12, 27, 0, 0, 0));
    Shop().money = 1000;
    Frames(2);
    ASSERT_EQ(settings.dailyDealsCostsInCoins[0], 0) << "the first deal is free";
    Buy(0);
    Buy(1);
    EXPECT_EQ(Shop().money, 1000 - settings.dailyDealsCostsInCoins[1]);
    EXPECT_EQ(ChestCount(settings.dailyDealsOffers[0]), 1);
    EXPECT_EQ(ChestCount(settings.dailyDealsOffers[1]), 1);
    EXPECT_EQ(Counts()[0], 0);
    EXPECT_EQ(Counts()[1], 0);
    EXPECT_TRUE(Tile(0).soldObj->ActiveSelf());
    EXPECT_FALSE(Tile(0).forFreeObj->ActiveSelf());
    // A sold-out tile's button is off, and a tap on it buys nothing more.
    EXPECT_FALSE(Tile(1).getBtn->Interactable());
    Tile(1).getBtn->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(ChestCount(settings.dailyDealsOffers[1]), 1);
}

TEST_F(DailyDeals, TheDealsRenewAtTheLocalMidnightOfTheZoneThePlayerIsIn) {
    Zone zone("Europe/Berlin");
    StartShop();
    Shop().money = 1000;
    Frames(2);
    Buy(1);
    Shop().dailyDealsWatched = true;
    ASSERT_EQ(Counts()[1], 0);
    // Berlin: the game started at 09:00 local on 26 December; 23:30 local is still that day.
    AdvanceToUtc(platform::DateToTicks(2026, 12, 26, 22, 30, 0));
    EXPECT_EQ(Counts()[1], 0);
    // Flying to New York: 17:30 there, the same day; the local clock went back, nothing renews.
    zone.Set("America/New_York");
    AdvanceToUtc(platform::DateToTicks(2026, 12, 27, 4, 50, 0));
    EXPECT_EQ(Counts()[1], 0) << "23:50 in New York";
    // Midnight in New York (05:00 UTC), not in Berlin, renews them.
    AdvanceToUtc(platform::DateToTicks(2026, 12, 27, 5, 0, 1));
    EXPECT_EQ(Counts()[1], 1);
    EXPECT_FALSE(Shop().dailyDealsWatched) << "a renewal lights the shop's red point";

    // Three days away: one renewal when the player comes back, then the next at the coming midnight.
    AdvanceToUtc(platform::DateToTicks(2026, 12, 30, 15, 0, 0));
    EXPECT_GE(Shop().dailyDealsOffersDatas[0].boughtTicks, platform::DateToTicks(2026, 12, 30, 10, 0, 0));
    ExpectMidnight(Get<Shop::Logic::DailyDealsOffersLogic>().RenewalTicks(), platform::DateToTicks(2026, 12, 31, 0, 0, 0));
}

TEST_F(DailyDeals, APurchaseCompletedAcrossMidnightGivesTheItemOnceAndAPaidDealNoLongerListedIsLeftAlone) {
    Zone zone("UTC");
    for (const bool listChangedUnseen : {false, true}) {
        StartOver();
        StartShop();
        const auto item = Shop().settings.dailyDealsOffers.at(1);
        const int32_t price = Shop().settings.dailyDealsCostsInCoins.at(1);
        // Short of coins: the spend waits in the conversion pop-up.
        Shop().money = price - 5;
        Shop().emeralds = 50;
        Frames(2);
        Buy(1);
        ASSERT_EQ(ChestCount(item), 0);
        // Midnight passes while the pop-up is open: the tiles show the renewed deals.
        AdvanceToUtc(platform::DateToTicks(2026, 12, 27, 0, 0, 1));
        ASSERT_EQ(Counts().at(1), 1);
        if (listChangedUnseen)
            Shop().dailyDealsOffersDatas.at(1).boughtTicks += 1;
        const auto before = Shop().dailyDealsOffersDatas;
        Shop().convertCoinsToEmeraldsView->convertBtn->onClick.Invoke();
        Frames(20);
        EXPECT_EQ(ChestCount(item), 1) << "the paid item is given once";
        if (listChangedUnseen) {
            EXPECT_EQ(Shop().dailyDealsOffersDatas, before) << "a deal not found is not written anywhere";
            EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "no longer among the deals"));
        } else {
            EXPECT_EQ(Counts().at(1), 0) << "the deal the tile shows is the one sold";
        }
    }
}

} // namespace
