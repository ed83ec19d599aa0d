// The Christmas shop: the flash sales follow the story stage and rotate by six a day and per refresh, the
// refresh and the daily deals cost more with each purchase of the day and fall back at the day change, and
// nothing is on sale before the story has a stage. The real-money deal pays the deal's own goods for its own
// product only, marks the deal that sold it, and a purchase the store still holds at a stop is paid at the
// next start, once.
#include "events/xmas/XmasTestSupport.h"
#include "events/xmas/shop/XmasDailyDealsShopRefs.h"
#include "events/xmas/shop/XmasFlashSalesShopRefs.h"
#include "events/xmas/shop/XmasShopLogic.h"
#include "events/xmas/shop/XmasShopRules.h"
#include "events/xmas/views/XmasShopBuilder.h"

#include "core/connectivity/InternetConnectionBuilder.h"
#include "items/logic/ChestsLogic.h"
#include "shop/ShopBuilder.h"
#include "shop/purchases/PurchasesFeature.h"
#include "shop/purchases/PurchasesLogic.h"
#include "shop/views/ShopOfferRefs.h"

#include "platform/core/GameObject.h"
#include "platform/store/LocalStoreService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace xmastest {
namespace {

using Purchases::Data::EnumProduct;
using Shop::Data::EnumCurrencyType;
using Xmas::Data::XmasShopConfig;
using Xmas::Data::XmasShopDailyDealsOffer;
using Xmas::Data::XmasShopFlashSalesOfferData;

// Checks the shop on two levels. The rule tests call the pure functions with small packs built by
// hand, where an offer's level tells its place. The scene tests click through the flash sale and
// daily deal views, run frames so that the effects land, and compare currency, chest contents and
// the event's purchase records with values taken before the click. A test that needs its own deals
// must fill the fixture's config before the shop starts, since it is copied into the event while
// the scene is built.
XmasShopFlashSalesOfferData Offer(int32_t level, uint16_t price = 10) {
    return {{EnumItemType::Toy, level}, EnumCurrencyType::Coins, price};
}

// A pack of `count` toys whose levels are their places 0, 1, 2, ...
XmasShopConfig PackOf(const std::string& stage, int32_t count) {
    XmasShopConfig config;
    Xmas::Data::XmasShopFlashSalesOffersPack pack;
    pack.stageId = stage;
    for (int32_t i = 0; i < count; ++i)
        pack.offers.push_back(Offer(i));
    config.offersPacks.push_back(pack);
    return config;
}

// Reduces offers to their levels, which in a PackOf pack are their places, so a failed comparison
// prints the rotation itself.
std::vector<int32_t> Levels(const std::vector<XmasShopFlashSalesOfferData>& offers) {
    std::vector<int32_t> levels;
    for (const auto& offer : offers)
        levels.push_back(offer.item.level);
    return levels;
}

TEST(XmasShopRules, TheSixOffersRotateBySixPerIterationAroundTheStagePack) {
    struct Case {
        int32_t packSize;
        int32_t iteration;
        std::vector<int32_t> shown;
    };
    // The first place shown is iteration times 6, modulo the pack size, and the list wraps from
    // there. For 15 offers at iteration 2 that is 12, giving 12, 13, 14 and then 0, 1, 2; for 9
    // offers it is 12 mod 9 = 3. With 4 offers the start is 6 mod 4 = 2, and the list ends after
    // four so that no offer appears twice.
    const Case cases[] = {
        {15, 0, {0, 1, 2, 3, 4, 5}}, {15, 1, {6, 7, 8, 9, 10, 11}},  {15, 2, {12, 13, 14, 0, 1, 2}},
        {15, 3, {3, 4, 5, 6, 7, 8}}, {6, 7, {0, 1, 2, 3, 4, 5}},     {9, 1, {6, 7, 8, 0, 1, 2}},
        {9, 2, {3, 4, 5, 6, 7, 8}},  {15, 1000, {0, 1, 2, 3, 4, 5}}, // 6000 mod 15 = 0
        {4, 1, {2, 3, 0, 1}},                                        // a short pack shows what it has
    };
    for (const Case& c : cases)
        EXPECT_EQ(Levels(Xmas::ShopRules::CurrentOffers(PackOf("bridge", c.packSize), "bridge", c.iteration)), c.shown)
            << c.packSize << " offers at iteration " << c.iteration;
}

TEST(XmasShopRules, TheStageIsTheLastOfItsPacksAndWithoutOneThereIsNothingOnSale) {
    XmasShopConfig config = PackOf("bridge", 6);
    Xmas::Data::XmasShopFlashSalesOffersPack later;
    later.stageId = "bridge";
    // Same items as the first pack but at 99 instead of 10, so the price alone tells which pack
    // was picked.
    for (int32_t i = 0; i < 6; ++i)
        later.offers.push_back(Offer(i, 99));
    config.offersPacks.push_back(later);
    const auto offers = Xmas::ShopRules::CurrentOffers(config, "bridge", 0);
    ASSERT_EQ(offers.size(), 6u);
    EXPECT_EQ(offers[0].price, 99) << "the last pack of the stage counts";
    EXPECT_TRUE(Xmas::ShopRules::CurrentOffers(config, std::nullopt, 0).empty()) << "no stage yet";
    EXPECT_TRUE(Xmas::ShopRules::CurrentOffers(config, "house", 0).empty()) << "a stage without a pack";
}

TEST(XmasShopRules, PricesRiseWithTheDaysPurchasesAndStayAtTheLast) {
    const std::vector<int32_t> prices{5, 10, 20};
    // The number bought is the index into the prices, held between the first and the last: 1 gives
    // 10, both 3 and 50 give 20, and -1 gives 5.
    const std::pair<int32_t, int32_t> cases[] = {{0, 5}, {1, 10}, {2, 20}, {3, 20}, {50, 20}, {-1, 5}};
    XmasShopDailyDealsOffer deal;
    deal.prices = prices;
    for (const auto& [bought, price] : cases) {
        EXPECT_EQ(Xmas::ShopRules::FlashSalesRefreshPrice(prices, bought), price) << bought;
        EXPECT_EQ(Xmas::ShopRules::DailyDealPrice(deal, bought), price) << bought;
    }
    // With no prices there is nothing to index, and the result is 0.
    EXPECT_EQ(Xmas::ShopRules::FlashSalesRefreshPrice({}, 2), 0);
    EXPECT_EQ(Xmas::ShopRules::DailyDealPrice(XmasShopDailyDealsOffer{}, 0), 0);
}

// The Christmas event with the shop window over the local store.
class XmasShopTest : public XmasTest {
protected:
    // The returned function runs later, when the scene is built, so it holds its own copy of the
    // base tweak and reads config through this at that moment.
    SceneTweak ShopScene() {
        SceneTweak xmas = XmasScene();
        return [this, xmas](platform::Scene& scene) {
            xmas(scene);
            // The chests take the bought goods and keep them in the save.
            scene.Find("Items")->AddComponent<Items::Logic::ChestsLogic>();
            InternetConnection::BuildInternetConnection(scene);
            Shop::BuildShop(scene);
            Xmas::BuildXmasShop(scene);
            if (config)
                scene.Find("Xmas")->GetComponent<Xmas::XmasFeature>()->shopConfig = *config;
        };
    }
    // Gives 10000 coins and 10000 emeralds on top of the starting balance, so tests compare
    // differences and not absolute amounts.
    void StartShop() {
        Start(ShopScene());
        Frames(3);
        for (const auto currency : {EnumCurrencyType::Coins, EnumCurrencyType::Emeralds})
            Shop().CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
                "test", Shop::Data::EnumCurrencyChangeCategory::DebugConsole, currency, 10000, true));
        Frame();
    }
    // Adds no currency, unlike StartShop, and builds the same scene again with the same config.
    void RestartShop() {
        Restart(60, ShopScene());
        Frames(3);
    }
    Xmas::XmasFlashSalesShopRefs& Flash() { return *Event().flashSalesShopRefs; }
    Xmas::XmasDailyDealsShopRefs& Deals() { return *Event().dailyDealsShopRefs; }
    platform::LocalStoreService& Store() { return *Get<Purchases::Logic::PurchasesLogic>().LocalStore(); }
    // Items of a kind the chests hold or are about to take.
    size_t InChests(Items::Data::ItemTypeAndLevel item) {
        // Counting moves the game on by two frames, so goods just bought can reach the list. Take
        // this into account when placing a call between two clicks.
        Frames(2);
        size_t count = 0;
        for (const auto& held : *Board().itemsInChests)
            count += held.item == item;
        return count;
    }
    // Opens the shop on the Christmas board and lets the redraw run.
    void OpenShop() {
        Get<testsupport::FakeViews>().SetActive(Views::Data::EnumView::Shop, true);
        Frames(3);
    }

    // Left empty, the event keeps the shop config the scene gave it.
    std::optional<XmasShopConfig> config;
};

TEST_F(XmasShopTest, WithNoStageTheShopHidesTheSixTilesAndSellsNothing) {
    StartShop();
    ASSERT_TRUE(Tasks().ActiveTasksPacks().empty());
    ASSERT_TRUE(Tasks().CompleteTasksIds().empty());
    Board().ChangeField(EnumField::Xmas);
    OpenShop();
    EXPECT_TRUE(Flash().CurrentOffers().empty());
    for (const auto& tile : Flash().xmasOffers)
        EXPECT_FALSE(tile->GetGameObject().ActiveSelf());
    const int32_t coins = Shop().money;
    // There is no offer at index 0 here, so the click has to be ignored and not read past the
    // empty list.
    Flash().OnButtonClicked(0);
    EXPECT_EQ(Shop().money, coins);
}

TEST_F(XmasShopTest, AFlashSaleIsPaidOnceADayAndARefreshShowsTheNextSixAtTheNextPrice) {
    StartShop();
    Tasks().ActivateTasksPack("bridge");
    Board().ChangeField(EnumField::Xmas);
    OpenShop();
    const auto offers = Flash().CurrentOffers();
    ASSERT_EQ(offers.size(), 6u);
    for (const auto& tile : Flash().xmasOffers)
        EXPECT_TRUE(tile->GetGameObject().ActiveSelf());
    const XmasShopFlashSalesOfferData first = offers[0];
    ASSERT_EQ(first.priceCurrency, EnumCurrencyType::Coins);
    const int32_t coins = Shop().money;
    const size_t held = InChests(first.item);
    // Both clicks come before another frame runs, so the purchase must be recorded at once for the
    // second to be refused.
    Flash().OnButtonClicked(0);
    Flash().OnButtonClicked(0);
    EXPECT_EQ(Shop().money, coins - first.price) << "the second tap buys nothing";
    EXPECT_EQ(InChests(first.item), held + 1);
    EXPECT_TRUE(Flash().IsBoughtToday(first));
    Frames(2);
    EXPECT_TRUE(Flash().xmasOffers[0]->soldObj->ActiveSelf());

    const auto& prices = Event().shopConfig.flashSalesRefreshPrices;
    // Two prices are needed to see the step from prices[0] to prices[1].
    ASSERT_GE(prices.size(), 2u);
    const int32_t emeralds = Shop().emeralds;
    Flash().OnRefreshButtonClicked();
    EXPECT_EQ(Shop().emeralds, emeralds - prices[0]);
    EXPECT_EQ(Event().currentShopIteration, 1);
    // The refresh clears the day's purchases, so an offer that comes round again can be bought
    // again.
    EXPECT_FALSE(Flash().IsBoughtToday(first));
    EXPECT_EQ(Flash().NextRefreshPrice(), prices[1]);
    const auto shown = Flash().CurrentOffers();
    ASSERT_FALSE(shown.empty());
    // One refresh moves the start by six places; the modulo covers packs of six or fewer, where a
    // pack of six starts at 0 again.
    EXPECT_EQ(shown[0], Event().shopConfig.offersPacks[0].offers[6 % Event().shopConfig.offersPacks[0].offers.size()]);

    // A new stage starts the rotation again; the day's refreshes still count.
    Tasks().ActivateTasksPack("house");
    // The iteration and the refresh price are counted separately: the new stage resets the first
    // to 0 but leaves the second at prices[1].
    EXPECT_EQ(Event().currentShopIteration, 0);
    EXPECT_EQ(Flash().NextRefreshPrice(), prices[1]);
    // The day change: rotated by six, the refresh back at its first price.
    Get<Time::TimeFeature>().OnDayChanged.Invoke();
    EXPECT_EQ(Event().currentShopIteration, 1);
    EXPECT_EQ(Flash().NextRefreshPrice(), prices[0]);
}

TEST_F(XmasShopTest, UnaffordableGoodsAreNeitherPaidNorGiven) {
    StartShop();
    Tasks().ActivateTasksPack("bridge");
    // A transaction of minus the whole balance brings the coins to exactly zero.
    Shop().CreateTransaction(std::make_shared<Shop::Data::CurrencyTransaction>(
        "test", Shop::Data::EnumCurrencyChangeCategory::DebugConsole, EnumCurrencyType::Coins, -Shop().money, true));
    Frame();
    const XmasShopFlashSalesOfferData first = Flash().CurrentOffers()[0];
    const size_t held = InChests(first.item);
    Flash().OnButtonClicked(0);
    Deals().OnButtonClicked(0);
    EXPECT_EQ(InChests(first.item), held);
    EXPECT_FALSE(Flash().IsBoughtToday(first));
    // A refused click must leave no mark, or the deal would be closed for the day without having
    // been paid.
    EXPECT_FALSE(Event().dailyDealsOffersPurchasedToday[0]);
}

TEST_F(XmasShopTest, DailyDealsCostMoreEachTimeTodayAndStartAgainTheNextDay) {
    XmasShopConfig shop;
    XmasShopDailyDealsOffer coins;
    coins.item = {EnumItemType::Toy, 3};
    coins.priceType = EnumCurrencyType::Coins;
    coins.prices = {100};
    XmasShopDailyDealsOffer energy;
    energy.currencyType = EnumCurrencyType::Energy;
    energy.priceType = EnumCurrencyType::Emeralds;
    energy.prices = {4, 8, 12};
    XmasShopDailyDealsOffer money;
    money.item = {EnumItemType::Tree, 4};
    money.productType = EnumProduct::XmasDailyDeal;
    XmasShopDailyDealsOffer free;
    free.item = {EnumItemType::Flake, 2};
    // The order sets the indices used below: 0 is the coin deal, 1 energy, 2 real money and 3 the
    // free one.
    shop.offers = {coins, energy, money, free};
    config = shop;
    StartShop();
    const int32_t startCoins = Shop().money;
    const int32_t startEmeralds = Shop().emeralds;
    const int32_t startEnergy = EnergyMeter().energy;
    // The amounts are totals since the start, not the cost of one click. The energy deal therefore
    // runs 4, 4 + 8 = 12, 12 + 12 = 24 and 24 + 12 = 36, while a refused click repeats the row
    // before it.
    struct Click {
        size_t deal;
        int32_t coinsSpent;
        int32_t emeraldsSpent;
    };
    // The one-price deal and the free one once a day; the energy deal at 4, 8, 12 and then 12 again.
    const Click clicks[] = {{0, 100, 0},  {0, 100, 0},  {1, 100, 4},  {1, 100, 12},
                            {1, 100, 24}, {1, 100, 36}, {3, 100, 36}, {3, 100, 36}};
    for (const Click& click : clicks) {
        Deals().OnButtonClicked(click.deal);
        Frames(2);
        EXPECT_EQ(startCoins - Shop().money, click.coinsSpent) << "deal " << click.deal;
        EXPECT_EQ(startEmeralds - Shop().emeralds, click.emeraldsSpent) << "deal " << click.deal;
    }
    Frames(3);
    EXPECT_EQ(EnergyMeter().energy, startEnergy + 40) << "10 energy per energy deal";
    EXPECT_EQ(Event().dailyDealsOfferPurchasedAmountToday[1], 4);
    // After four purchases the index would be 4, past the three prices, so the last one holds.
    EXPECT_EQ(Deals().PriceOf(1), 12);
    EXPECT_EQ(InChests({EnumItemType::Toy, 3}), 1u);
    EXPECT_EQ(InChests({EnumItemType::Flake, 2}), 1u);

    Get<Time::TimeFeature>().OnDayChanged.Invoke();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(Event().dailyDealsOffersPurchasedToday[i]) << i;
        EXPECT_EQ(Event().dailyDealsOfferPurchasedAmountToday[i], 0) << i;
    }
    EXPECT_EQ(Deals().PriceOf(1), 4);
    Deals().OnButtonClicked(0);
    // 100 from the first day and 100 from this click; the refused second click of the first day
    // added nothing.
    EXPECT_EQ(startCoins - Shop().money, 200) << "the next day it is on sale again";
}

class XmasRealMoneyDealTest : public XmasShopTest {
protected:
    // The config is filled in the constructor, so it is in place before a test body calls
    // StartShop.
    XmasRealMoneyDealTest() {
        // Two deals sell the same product; each gives its own item.
        XmasShopConfig shop;
        XmasShopDailyDealsOffer first;
        first.item = {EnumItemType::Toy, 4};
        first.productType = EnumProduct::XmasDailyDeal;
        XmasShopDailyDealsOffer priced;
        priced.item = {EnumItemType::Flake, 2};
        priced.priceType = EnumCurrencyType::Coins;
        priced.prices = {10};
        XmasShopDailyDealsOffer third;
        third.item = {EnumItemType::Tree, 4};
        third.productType = EnumProduct::XmasDailyDeal;
        // The last deal is left at its defaults, with no item, product or price list set.
        shop.offers = {first, priced, third, XmasShopDailyDealsOffer{}};
        config = shop;
    }
};

TEST_F(XmasRealMoneyDealTest, TheDealThatSoldItIsMarkedAndPaysItsOwnItem) {
    StartShop();
    ASSERT_TRUE(Get<Purchases::PurchasesFeature>().IsInitialized());
    ASSERT_TRUE(Get<Purchases::PurchasesFeature>().IsGrantedBySomeone(EnumProduct::XmasDailyDeal));
    struct Case {
        size_t tile;
        Items::Data::ItemTypeAndLevel item;
    };
    // Tiles 0 and 2 share one product, so the product cannot tell which was sold. Each pass
    // expects one purchase on its own tile, which would fail if the second sale were booked on the
    // first tile.
    for (const Case& c : {Case{0, {EnumItemType::Toy, 4}}, Case{2, {EnumItemType::Tree, 4}}}) {
        const size_t held = InChests(c.item);
        Deals().OnButtonClicked(c.tile);
        Frames(10);
        EXPECT_EQ(InChests(c.item), held + 1) << "tile " << c.tile;
        EXPECT_TRUE(Event().dailyDealsOffersPurchasedToday[c.tile]) << "tile " << c.tile;
        EXPECT_EQ(Event().dailyDealsOfferPurchasedAmountToday[c.tile], 1) << "tile " << c.tile;
    }
    EXPECT_EQ(InChests({EnumItemType::InfiniteEnergy, 1}), 0u) << "no goods the deals do not list";
    EXPECT_TRUE(Store().HeldPurchases().empty()) << "both confirmed once saved";
}

TEST_F(XmasRealMoneyDealTest, AnotherProductBoughtMeanwhilePaysNoDeal) {
    StartShop();
    // A pending outcome leaves the deal clicked but unpaid, which is the state in which another
    // product's purchase could be mistaken for it.
    Store().SetOutcome(platform::LocalPurchaseOutcome::Pending);
    Deals().OnButtonClicked(0);
    Frames(3);
    Store().SetOutcome(platform::LocalPurchaseOutcome::Success);
    // The event is raised by hand for a different product while the deal waits, so the deal has to
    // compare products before it pays.
    Get<Purchases::PurchasesFeature>().OnProductBought.Invoke(EnumProduct::EmeraldsPack1, {});
    Frames(3);
    EXPECT_FALSE(Event().dailyDealsOffersPurchasedToday[0]);
    EXPECT_EQ(InChests({EnumItemType::Toy, 4}), 0u);
}

TEST_F(XmasRealMoneyDealTest, APurchaseTheStoreStillHoldsAtAStopIsPaidAtTheNextStartOnce) {
    StartShop();
    Store().SetOutcome(platform::LocalPurchaseOutcome::Pending);
    Deals().OnButtonClicked(2);
    Frames(5);
    ASSERT_EQ(Store().HeldPurchases().size(), 1u);
    // Copied into its own string because it has to name the same purchase after the restart.
    const std::string transaction = Store().HeldPurchases()[0].transactionId;
    EXPECT_EQ(InChests({EnumItemType::Tree, 4}), 0u) << "nothing before the store approves";

    RestartShop();
    Store().ApproveDeferred(transaction);
    Frames(10);
    // The tile is not remembered across the stop: the first deal that sells the product is paid.
    EXPECT_EQ(InChests({EnumItemType::Tree, 4}) + InChests({EnumItemType::Toy, 4}), 1u);
    EXPECT_TRUE(Store().HeldPurchases().empty());
    // The record must agree with the goods: one purchase, booked on either of the two deals that
    // share the product.
    EXPECT_EQ(Event().dailyDealsOfferPurchasedAmountToday[0] + Event().dailyDealsOfferPurchasedAmountToday[2], 1);

    RestartShop();
    Frames(10);
    // The item from the earlier run is still in the chests, so a total of 1 means it was neither
    // lost nor paid a second time.
    EXPECT_EQ(InChests({EnumItemType::Tree, 4}) + InChests({EnumItemType::Toy, 4}), 1u) << "paid once";
}

} // namespace
} // namespace xmastest
