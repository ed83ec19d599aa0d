// The special offers: the repeat windows worked out from their start however long ago it lies, the start
// rules of a pass (priority, the placement's limit and cooldown, the countdown and the record of an ended
// offer), the purchase through the local store granting the offer's contents once, and a pending purchase
// that a failure or purchase of another product leaves alone.
#include "shop/ShopTestSupport.h"

#include "shop/offers/SpecialOffersLogic.h"
#include "shop/purchases/EnumProduct.h"

#include "platform/core/Log.h"
#include "platform/store/LocalStoreService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using platform::LocalPurchaseOutcome;
using Purchases::Data::EnumProduct;
using Shop::Data::SpecialOfferSettings;
using Shop::Logic::SpecialOffersLogic;

// Built on the logic's own tick constants, so the expected times are in the same unit as the
// results.
constexpr int64_t Minute = SpecialOffersLogic::TicksPerMinute;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = SpecialOffersLogic::TicksPerDay;
// 2026-12-01 00:00 UTC in ticks from 0001-01-01.
constexpr int64_t December1 = 739950 * Day;

// An offer may start strictly after its window opens and until one hour before the duration is
// over. With a duration of 180 minutes that leaves 120: minute 60 starts it, minute 0 and minute
// 150 do not. A duration of 60 leaves nothing, so such an offer never starts. The result is the
// start of the window, not the moment asked about.
TEST(RepeatWindows, TheWindowHoldingNowIsFoundFromTheStart) {
    SpecialOfferSettings weekly;
    weekly.startTicks = December1;
    weekly.repeatDays = 7;
    weekly.duration = 180;
    // The end is the midnight after the last day. The window at day 28 (4 x 7) still lies before
    // it, the one at day 35 does not.
    weekly.endTicks = December1 + 31 * Day; // the end date D+30, inclusive
    SpecialOfferSettings daily;
    // December1 is a whole number of days, so daily windows counted from tick 0 also open at its
    // midnight. Finding the one at day 25 must work across some 739,975 windows.
    daily.startTicks = 0; // no start: windows from the first day of year 1
    daily.repeatDays = 1;
    daily.duration = 180;
    daily.endTicks = December1 + 3650 * Day;
    // The copies are taken once `weekly` is complete, so each differs from it in a single field.
    SpecialOfferSettings shortOne = weekly;
    shortOne.duration = 60;
    SpecialOfferSettings noEnd = weekly;
    noEnd.endTicks = 0;
    // `record` is when the offer was last finished, empty if it never was; `start` is the expected
    // window start, empty when nothing may start. The pointers lead to the offers above, which
    // outlive the table.
    struct Case {
        const char* name;
        const SpecialOfferSettings* offer;
        int64_t now;
        std::optional<int64_t> record;
        std::optional<int64_t> start;
    };
    // A record blocks the window it falls into and no later one. Bought at minute 90, the offer is
    // refused at minute 105 of the same window, yet starts again in the window of day 7, because
    // the record lies before that window's start.
    const Case cases[] = {
        {"inside the first window", &weekly, December1 + Hour, std::nullopt, December1},
        {"at the window's start exactly", &weekly, December1, std::nullopt, std::nullopt},
        {"after the window's last start (two hours)", &weekly, December1 + 150 * Minute, std::nullopt, std::nullopt},
        {"bought in this window", &weekly, December1 + 105 * Minute, December1 + 90 * Minute, std::nullopt},
        {"bought a week earlier", &weekly, December1 + 7 * Day + Hour, December1 + 90 * Minute, December1 + 7 * Day},
        {"between two windows", &weekly, December1 + 3 * Day, std::nullopt, std::nullopt},
        {"the last window before the end date", &weekly, December1 + 28 * Day + Hour, std::nullopt,
         December1 + 28 * Day},
        {"after the end date", &weekly, December1 + 35 * Day + Hour, std::nullopt, std::nullopt},
        {"before the start", &weekly, December1 - Hour, std::nullopt, std::nullopt},
        {"daily from year 1, early in the day", &daily, December1 + 25 * Day + Hour, std::nullopt,
         December1 + 25 * Day},
        {"daily from year 1, late in the day", &daily, December1 + 25 * Day + 8 * Hour, std::nullopt, std::nullopt},
        {"daily from year 1, ran yesterday", &daily, December1 + 25 * Day + Hour, December1 + 24 * Day + Hour,
         December1 + 25 * Day},
        {"a duration of an hour never starts", &shortOne, December1 + Minute, std::nullopt, std::nullopt},
        {"no end date never starts", &noEnd, December1 + Hour, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpecialOffersLogic::RepeatWindowStart(*c.offer, c.now, c.record), c.start) << c.name;
}

TEST(RepeatWindows, OverlappingWindowsPassTheFirstOneWithoutTheRecord) {
    SpecialOfferSettings offer;
    offer.startTicks = December1;
    offer.repeatDays = 1;
    // One hour is added because the last hour of a duration does not count for starting: 2220
    // minutes give 36 hours in which the offer may start.
    offer.duration = 60 + 36 * 60; // windows of 36 hours every day
    offer.endTicks = December1 + 30 * Day;
    // Hour 30 lies in two windows, the one from hour 0 to 36 and the one from hour 24 to 60.
    // Without a record the earlier one is returned. A record at hour 2 uses that one up, so the
    // window of day 1 is returned.
    const int64_t now = December1 + Day + 6 * Hour;
    EXPECT_EQ(SpecialOffersLogic::RepeatWindowStart(offer, now, std::nullopt), December1);
    EXPECT_EQ(SpecialOffersLogic::RepeatWindowStart(offer, now, December1 + 2 * Hour), December1 + Day);
}

class SpecialOffers : public shoptest::ShopTest {
protected:
    using OfferPtr = std::shared_ptr<SpecialOfferSettings>;

    // Makes an offer that its own conditions do not hold back, so that the tests decide by
    // priority, duration and cooldown. 3.4028235e38 is the largest finite float. The offers share
    // one product unless a test changes the key.
    static OfferPtr Offer(const std::string& id, float priority, float duration) {
        auto offer = std::make_shared<SpecialOfferSettings>();
        offer->id = id;
        offer->priority = priority;
        offer->duration = duration;
        offer->payTotal.y = 3.4028235e38f;
        offer->payBill.y = 3.4028235e38f;
        offer->maxEnergy = -1;
        offer->purchaseKeyWithDiscount = "merge.specialoffer_10_04";
        return offer;
    }
    // Replaces the whole configuration: an offer missing from the new list is no longer there to
    // be started. The two frames let the logic see the change.
    void Configure(std::vector<OfferPtr> offers) {
        Shop().SetSpecialOffersConfig(
            std::make_shared<const Shop::Logic::ShopFeature::OffersConfig>(std::move(offers)));
        Frames(2);
    }
    // The start-up queue's turn: from now on offers may start.
    void GameStarted() {
        Offers().ShowSpecialOffersOnGameStart();
        Frames(2);
    }
    SpecialOffersLogic& Offers() const { return Get<SpecialOffersLogic>(); }
    // Gives the ids in the order of the running list and an empty result when no list has been
    // made yet, so it can be called before any offer has started.
    std::vector<std::string> Running() const {
        std::vector<std::string> ids;
        if (Shop().activeSpecialOffers)
            for (const auto& offer : *Shop().activeSpecialOffers)
                ids.push_back(offer->settings->id);
        return ids;
    }
    // An empty result means there is no record, which is different from a record whose time is 0.
    std::optional<int64_t> CompletedAt(const std::string& id) const {
        for (const auto& record : Shop().completeSpecialOffers)
            if (record.id == id)
                return record.completeTicks;
        return std::nullopt;
    }
    // Unlike Running, it reads the list without checking that one exists, so an offer must have
    // started before. An unknown id gives null, and callers that read the result directly need the
    // offer to be running.
    Shop::Logic::ShopFeature::OfferPtr RunningOffer(const std::string& id) const {
        for (const auto& offer : *Shop().activeSpecialOffers)
            if (offer->settings->id == id)
                return offer;
        return nullptr;
    }
};

TEST_F(SpecialOffers, NothingStartsBeforeTheStartUpTurnThenTheHigherPriorityRunsAlone) {
    StartShop();
    auto low = Offer("low", 3, 120);
    auto high = Offer("high", 5, 120);
    high->cooldown = 180;
    Configure({low, high});
    EXPECT_TRUE(Running().empty()) << "before the start-up pop-up";
    GameStarted();
    EXPECT_EQ(Running(), std::vector<std::string>{"high"}) << "one offer of the shop's tab at a time";
    // 120 minutes are 7200 seconds; the tolerance of one covers the frames that have passed since
    // the start.
    EXPECT_NEAR(RunningOffer("high")->secondsLeft, 7200, 1);

    // Kept now because the offer leaves the running list when it ends, and its start time with it.
    const int64_t started = RunningOffer("high")->startTicks;
    Advance(2 * 3600);
    EXPECT_TRUE(Running().empty()) << "ended after its 120 minutes; the cooldown of 180 still runs";
    ASSERT_TRUE(CompletedAt("high"));
    // The ticks are subtracted as integers and only the small difference becomes a double, which
    // could not hold the full values exactly. 1e7 ticks are one second.
    EXPECT_NEAR(static_cast<double>(*CompletedAt("high") - (started + 2 * Hour)), 0.0, 1e7) << "within a second";
    // The cooldown counts from the start of "high", not from its end: two hours have passed, and
    // 3601 seconds more reach minute 180 and one second. Counted from the end it would still block
    // "low" here.
    Advance(3600 + 1);
    Frames(1);
    EXPECT_EQ(Running(), std::vector<std::string>{"low"});

    Configure({low, high});
    // "low" also runs out its 120 minutes, so the tab is free again. If records did not stop
    // offers without a repeat, one of the two would now start.
    Advance(2 * 3600 + 1);
    EXPECT_TRUE(Running().empty()) << "a finished offer that does not repeat never starts again";
}

TEST_F(SpecialOffers, AnOfferEndedWhileTheGameWasClosedIsRecordedAtItsEnd) {
    StartShop();
    // The half minute is there to show the rounding: the end is recorded 90 minutes after the
    // start. The tolerance of one second rules out both 90.5 minutes and the restart after 240.
    auto offer = Offer("spring", 1, 90.5f);
    Configure({offer});
    GameStarted();
    const int64_t started = RunningOffer("spring")->startTicks;
    RestartShop(4 * 3600);
    EXPECT_TRUE(Running().empty());
    ASSERT_TRUE(CompletedAt("spring"));
    EXPECT_NEAR(static_cast<double>(*CompletedAt("spring") - (started + 90 * Minute)), 0.0, 1e7)
        << "at the end of the whole minutes of the duration, not at the restart";
}

TEST_F(SpecialOffers, ABoughtOfferIsGrantedOnceAndEnds) {
    StartShop();
    auto offer = Offer("spring", 1, 120);
    offer->emeralds = 100;
    offer->coins = 5000;
    offer->items = {{Items::Data::EnumItemType::InfiniteEnergy, 1, 2}};
    Configure({offer});
    GameStarted();
    ASSERT_EQ(Running(), std::vector<std::string>{"spring"});
    const int32_t emeralds = Shop().emeralds;
    const int32_t coins = Shop().money;
    int bought = 0;
    int complete = 0;
    // Subscribed after the offer has started and before it is bought, so the counts hold what the
    // purchase causes.
    auto onBought = Shop().OnSpecialOfferBought.Subscribe([&](const auto&) { ++bought; });
    auto onComplete = Shop().OnSpecialOfferComplete.Subscribe([&](const auto&) { ++complete; });

    Shop().BuySpecialOffer(RunningOffer("spring"));
    Frames(10);
    EXPECT_EQ(Shop().emeralds, emeralds + 100);
    EXPECT_EQ(Shop().money, coins + 5000);
    EXPECT_TRUE(Running().empty());
    EXPECT_TRUE(CompletedAt("spring").has_value());
    EXPECT_EQ(Shop().waitingForSpecialOfferBought, nullptr);
    EXPECT_TRUE(Shop().pendingSpecialOffersBought.empty());
    EXPECT_EQ(bought, 1);
    // A listener of OnSpecialOfferComplete therefore has to stand a second call for the same
    // offer.
    EXPECT_EQ(complete, 2) << "once on the purchase, once on the completion";
    EXPECT_EQ(Store().ConfirmedCount(), 1);

    // The same product bought again (another seller, a repeated report) grants nothing here.
    Purchases().OnProductBought.Invoke(EnumProduct::SpecialOffer_10_04, Purchases::Data::Product{});
    // The event came without any offer waiting for it, so the product alone must not be enough to
    // grant "spring" again.
    Frames(5);
    EXPECT_EQ(Shop().emeralds, emeralds + 100);
    EXPECT_EQ(bought, 1);
}

TEST_F(SpecialOffers, AFailureOfAnotherProductLeavesTheOfferWaiting) {
    StartShop();
    auto offer = Offer("spring", 1, 120);
    offer->emeralds = 100;
    Configure({offer});
    GameStarted();
    // The outcome is set before buying. Pending makes the store hold the purchase until the test
    // approves it by its transaction id.
    Store().SetOutcome(LocalPurchaseOutcome::Pending);
    Shop().BuySpecialOffer(RunningOffer("spring"));
    Frames(5);
    ASSERT_EQ(Store().HeldPurchases().size(), 1u);
    const int32_t emeralds = Shop().emeralds;

    // The failure names a product other than the offer's, so the logic has to compare products
    // before it drops what is waiting.
    Purchases().OnPurchaseFailed.Invoke(EnumProduct::EmeraldsPack5, "declined");
    EXPECT_NE(Shop().waitingForSpecialOfferBought, nullptr);
    Store().ApproveDeferred(Store().HeldPurchases()[0].transactionId);
    Frames(10);
    EXPECT_EQ(Shop().emeralds, emeralds + 100) << "the offer's own product was paid";

    // Its own product failing gives the offer up; it runs on and may be bought again.
    auto second = Offer("summer", 1, 120);
    // "summer" is sold under the same product as "spring", so it also shows that the finished
    // purchase left nothing behind that would be granted now.
    second->emeralds = 7;
    Configure({second});
    Frames(2);
    ASSERT_EQ(Running(), std::vector<std::string>{"summer"});
    Store().SetOutcome(LocalPurchaseOutcome::Fail);
    Shop().BuySpecialOffer(RunningOffer("summer"));
    Frames(10);
    EXPECT_EQ(Shop().waitingForSpecialOfferBought, nullptr);
    EXPECT_TRUE(Shop().pendingSpecialOffersBought.empty());
    // A failed purchase clears the waiting marks but neither ends the offer nor records it as
    // finished.
    EXPECT_EQ(Running(), std::vector<std::string>{"summer"});
}

TEST_F(SpecialOffers, AnotherOfferBoughtMeanwhileDoesNotCancelAPendingOne) {
    // The limit of 2 lets both offers run side by side; with the default settings, as the first
    // test of this fixture shows, the higher priority runs alone.
    StartShop([](platform::Scene& scene) {
        scene.Find("Resources")->GetComponent<Shop::Logic::ShopFeature>()->settings.specialOffersPlacements = {
            {Shop::Data::EnumSpecialOfferPlacement::None, 2, 0}};
    });
    auto first = Offer("first", 2, 120);
    first->emeralds = 100;
    auto second = Offer("second", 1, 120);
    second->coins = 500;
    second->purchaseKeyWithDiscount = "";
    // The two offers need different products; with a shared one, the report of the second purchase
    // could be taken for the first.
    second->purchaseKeyFullPrice = "merge.specialoffer_10_05";
    Configure({first, second});
    GameStarted();
    Frames(2);
    ASSERT_EQ(Running(), (std::vector<std::string>{"first", "second"}));
    const int32_t emeralds = Shop().emeralds;
    const int32_t coins = Shop().money;

    Store().SetOutcome(LocalPurchaseOutcome::Pending);
    Shop().BuySpecialOffer(RunningOffer("first"));
    Frames(5);
    // A copy of the id is kept, as it is needed after the restart, when the list it came from may
    // be gone.
    const std::string deferred = Store().HeldPurchases().at(0).transactionId;
    // The new outcome applies to the next purchase and does not settle the one already held: the
    // emeralds are checked to be unchanged below.
    Store().SetOutcome(LocalPurchaseOutcome::Success);
    Shop().BuySpecialOffer(RunningOffer("second"));
    Frames(10);
    EXPECT_EQ(Shop().money, coins + 500);
    EXPECT_EQ(Shop().emeralds, emeralds);

    // The first purchase is approved later, after a restart: its offer is still granted.
    RestartShop(60);
    // The record of what "first" waits for has to outlive both the purchase of "second" and the
    // restart, or this approval would find no offer to grant.
    Store().ApproveDeferred(deferred);
    Frames(10);
    EXPECT_EQ(Shop().emeralds, emeralds + 100);
    EXPECT_EQ(Shop().money, coins + 500) << "the second offer is not granted twice";
    EXPECT_TRUE(Shop().pendingSpecialOffersBought.empty());
}

TEST_F(SpecialOffers, AnOfferWhoseKeyNamesNoProductCannotBeBought) {
    StartShop();
    auto offer = Offer("spring", 1, 120);
    offer->purchaseKeyWithDiscount = "no_such_product";
    Configure({offer});
    GameStarted();
    // The purchase is given up before anything is marked as waiting. Otherwise the offer would
    // wait for a report that no product could bring.
    Shop().BuySpecialOffer(RunningOffer("spring"));
    Frames(5);
    EXPECT_EQ(Shop().waitingForSpecialOfferBought, nullptr);
    EXPECT_TRUE(Shop().pendingSpecialOffersBought.empty());
    EXPECT_TRUE(log.Has(platform::LogLevel::Info, "SPECIAL OFFER buy callback = null"));
}

} // namespace
