// The flash sales: the level window of a candidate, the prices of priced and unpriced packs, two purchases
// per offer (coins, then emeralds) into the chest, the daily renewal at UTC midnight that resets the redraw
// price, and the paid redraw whose price climbs along the refresh ladder and stays at its last step.
#include "items/ChestBatchesSent.h"
#include "shop/ShopTestSupport.h"

#include "shop/goods/FlashSalesLogic.h"
#include "shop/views/ExtendedShopRefs.h"
#include "shop/views/ShopOfferRefs.h"
#include "shop/views/ShopViewRefs.h"

#include "common/TimeHelper.h"
#include "core/time/TimeFeature.h"
#include "items/data/ItemsToChestTransaction.h"
#include "meta/quests/QuestsFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "views/ViewsFeature.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Shop::Logic::FlashSalesLogic;
using Shop::Settings::FlashSalesOfferSettings;

// Two plain tests call the static rules, which candidates a level allows and what an offer costs,
// on settings built by hand. The fixture tests run the whole shop instead: they tap tiles or call
// the logic, let a few frames pass, then compare the wallet, the offers and the counters kept on
// the shop feature. A purchase lowers the offer's itemsCount from 2 to 0, while a redraw or
// renewal replaces the offers. The refresh prices come from the quests settings, so a test that
// needs a redraw adds that feature to the scene before the shop starts.
TEST(FlashSaleOffers, ACandidateIsOfferedFromItsStartLevelUntilBeforeItsEndLevel) {
    Shop::Settings::ShopSettings settings;
    // The last two numbers are the start level, which is included, and the end level, which is
    // not; an end of 0 means no upper limit.
    settings.flashSalesOffers = {{"1", {EnumItemType::Herb, 2}, 5, 10}, {"1", {EnumItemType::Apple, 1}, 5, 0}};
    struct Case {
        int32_t level;
        size_t candidates;
    };
    // At level 9 both rows fit, at 10 the herb has ended, and the apple is still there at 40.
    for (const Case c : {Case{4, 0}, Case{5, 2}, Case{9, 2}, Case{10, 1}, Case{40, 1}})
        EXPECT_EQ(FlashSalesLogic::Candidates(settings, "1", c.level).size(), c.candidates) << "level " << c.level;
    EXPECT_TRUE(FlashSalesLogic::Candidates(settings, "2", 9).empty());
}

TEST(FlashSaleOffers, PricedPacksTakeTheirPriceRowsAndTheOthersTheFallbackPrice) {
    Shop::Settings::ShopSettings settings;
    // Packs 1 and 2 are priced. Pack 3 and the non-numeric "special" fall outside, so they get the
    // fallback in both currencies even though the herb has a price row.
    settings.flashSalesPacksPricesCount = 2;
    settings.flashSalesOffersPrices = {{{EnumItemType::Herb, 2}, 40, 20, 4, 10}};
    struct Case {
        const char* pack;
        ItemTypeAndLevel item;
        int32_t coins, coinsDiscount, emeralds, emeraldsDiscount;
    };
    const Case cases[] = {
        {"1", {EnumItemType::Herb, 2}, 40, 20, 4, 10},
        {"2", {EnumItemType::Herb, 2}, 40, 20, 4, 10},
        {"2", {EnumItemType::Apple, 1}, 5000, 0, 0, 0}, // priced pack, no row: the shared fallback row
        {"3", {EnumItemType::Herb, 2}, 5000, 0, 5000, 0},
        {"special", {EnumItemType::Herb, 2}, 5000, 0, 5000, 0},
    };
    for (const Case& c : cases) {
        // Cost and discount are carried side by side and the discount is not taken off the cost:
        // 40 coins with a discount of 20 stays 40.
        const auto offer = FlashSalesLogic::MakeOffer(settings, {c.pack, c.item, 0, 0});
        // The item type is part of the label because pack 2 appears in two cases.
        const std::string name = std::string(c.pack) + " " + std::to_string(static_cast<int>(c.item.type));
        EXPECT_EQ(offer.costInCoins, c.coins) << name;
        EXPECT_EQ(offer.discountForCoins, c.coinsDiscount) << name;
        EXPECT_EQ(offer.costInEmeralds, c.emeralds) << name;
        EXPECT_EQ(offer.discountForEmeralds, c.emeraldsDiscount) << name;
        // Two pieces, one sold for coins and the next for emeralds.
        EXPECT_EQ(offer.itemsCount, 2) << name;
        EXPECT_EQ(offer.packId, c.pack) << name;
    }
}

class FlashSales : public shoptest::ShopTest {
protected:
    // The redraw ladder is read from the quests settings, so without this feature in the scene
    // there is no redraw price at all.
    void StartWithLadder() {
        StartShop([](platform::Scene& scene) {
            auto* quests = scene.CreateRoot("Quests")->AddComponent<Quests::QuestsFeature>();
            quests->settings.dailiesRefreshCostInGems = {5, 10, 20};
        });
    }
    FlashSalesLogic& Logic() { return Get<FlashSalesLogic>(); }
    Shop::Views::ShopOfferRefs& Tile(size_t i) { return *Shop().shopView->flashSaleOffers.at(i); }
    void OpenShop() {
        Shop().shopView->view->isActive = true;
        Frames(3);
    }
    // Counts matching entries over all batches sent to the chest; type and level must both match.
    int ChestCount(ItemTypeAndLevel item) {
        int count = 0;
        for (const auto& batch : chesttest::SentChestBatches(Board()))
            for (const auto& entry : batch.items)
                count += entry.item == item ? 1 : 0;
        return count;
    }
};

TEST_F(FlashSales, AnOfferSellsForCoinsThenForEmeraldsThenIsSoldOut) {
    StartWithLadder();
    ASSERT_FALSE(Shop().flashSaleOffersDatas.empty());
    OpenShop();
    Shop().money = 10000;
    Shop().emeralds = 1000;
    // A copy, not a reference: the purchases below change the stored offer, and the prices and
    // item are still needed afterwards.
    const auto offer = Shop().flashSaleOffersDatas[0];
    Tile(0).getBtn->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Shop().money, 10000 - offer.costInCoins);
    EXPECT_EQ(Shop().flashSaleOffersDatas[0].itemsCount, 1);
    // With one piece left the tile switches to its emerald price, so the same button now makes the
    // second purchase.
    EXPECT_TRUE(Tile(0).forEmeraldsObj->ActiveSelf());
    Tile(0).getBtn->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Shop().emeralds, 1000 - offer.costInEmeralds);
    EXPECT_EQ(Shop().flashSaleOffersDatas[0].itemsCount, 0);
    EXPECT_TRUE(Tile(0).soldObj->ActiveSelf());
    EXPECT_FALSE(Tile(0).getBtn->Interactable());
    // Counts purchases, not offers: this one offer adds two.
    EXPECT_EQ(Shop().flashSaleBoughtCount, 2);
    EXPECT_EQ(ChestCount(offer.item), 2);
}

TEST_F(FlashSales, TheRedrawPriceClimbsTheLadderAndTheDailyRenewalAtUtcMidnightResetsIt) {
    StartWithLadder();
    OpenShop();
    Shop().emeralds = 1000;
    const int64_t firstRenewal = Shop().NextFlashSalesUpdateTime;
    // Midnight plus a millisecond; the ticks below a millisecond come from the frame that set it.
    const auto ms = [](int64_t ticks) { return ticks / platform::TicksPerMillisecond; };
    EXPECT_EQ(ms(firstRenewal), ms(Helpers::TimeHelper::NextDay00(resourcestest::StartTicks())));
    // The fourth redraw is past the end of the three-step ladder and pays the last step again, so
    // the total is 5 + 10 + 20 + 20 = 55 emeralds.
    const int32_t prices[] = {5, 10, 20, 20};
    int32_t spent = 0;
    for (const int32_t price : prices) {
        EXPECT_EQ(Logic().RefreshPrice(), price);
        Logic().TryRefreshFlashSale(false);
        Frames(2);
        spent += price;
        EXPECT_EQ(Shop().emeralds, 1000 - spent);
    }
    EXPECT_EQ(Shop().flashSaleRefreshesCount, 4);
    EXPECT_EQ(Shop().NextFlashSalesUpdateTime, firstRenewal) << "a redraw keeps the daily renewal";
    // Just before midnight nothing renews; at midnight UTC the offers are drawn again and the ladder restarts.
    Advance(static_cast<double>(firstRenewal - engine->Clock().UtcNowTicks()) / platform::TicksPerSecond - 1);
    // The clock stands about one second before the renewal; the next two seconds carry it across.
    EXPECT_EQ(Shop().flashSaleRefreshesCount, 4);
    Advance(2);
    EXPECT_EQ(Shop().flashSaleRefreshesCount, 0);
    // The first renewal already lies a millisecond inside the new day, so the next one is the
    // midnight after it.
    EXPECT_EQ(ms(Shop().NextFlashSalesUpdateTime), ms(Helpers::TimeHelper::NextDay00(firstRenewal)));
    for (const auto& offer : Shop().flashSaleOffersDatas)
        EXPECT_EQ(offer.itemsCount, 2);
}

TEST_F(FlashSales, MoreThanSixOffersShowTheSeeMoreButtonAndTheExtendedShopListsThemAll) {
    // Eight packs of one candidate each.
    StartShop([](platform::Scene& scene) {
        auto* quests = scene.CreateRoot("Quests")->AddComponent<Quests::QuestsFeature>();
        // A ladder is needed here: without one the redraw button would be hidden anyway, and the
        // check on it below would prove nothing.
        quests->settings.dailiesRefreshCostInGems = {5};
        auto* shop = scene.Find("Resources")->GetComponent<Shop::Logic::ShopFeature>();
        shop->settings.flashSalesOffers.clear();
        // With one candidate per pack the draw has no choice, so there are exactly eight offers.
        // The levels stay between 1 and 7: pack 6 gives 7, pack 7 wraps to 1 and pack 8 gives 2.
        for (int pack = 1; pack <= 8; ++pack)
            shop->settings.flashSalesOffers.push_back({std::to_string(pack), {EnumItemType::Herb, pack % 7 + 1}, 0, 0});
    });
    ASSERT_EQ(Shop().flashSaleOffersDatas.size(), 8u);
    OpenShop();
    const auto& view = *Shop().shopView;
    for (size_t k = 0; k < view.flashSaleOffers.size(); ++k)
        EXPECT_TRUE(view.flashSaleOffers[k]->GetGameObject().ActiveSelf()) << k;
    EXPECT_TRUE(view.flashSalesSeeMoreButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.flashSaleRefreshBtn->GetGameObject().ActiveSelf()) << "the extended shop has the redraw";
    view.flashSalesSeeMoreButton->onClick.Invoke();
    // Changing windows takes longer than a purchase, hence more frames than after a tap on a tile.
    Frames(30);
    auto& views = Get<Views::ViewsFeature>();
    EXPECT_TRUE(views.IsActive(Views::Data::EnumView::ExtendedShop));
    EXPECT_FALSE(views.IsActive(Views::Data::EnumView::Shop)) << "the shop window closes under it";
    const auto& extended = *Shop().extendedShopView;
    ASSERT_EQ(extended.shopOffers.size(), 8u);
    Shop().money = 10000;
    // The eighth offer lies beyond the six that fit the shop window. Buying it here must lower the
    // count of the same stored offer, not that of a separate list.
    extended.shopOffers[7]->getBtn->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Shop().flashSaleOffersDatas[7].itemsCount, 1);
    EXPECT_EQ(Shop().flashSaleBoughtCount, 1);
}

TEST_F(FlashSales, ALevelUpThatBringsMoreThanSixCandidatesDrawsAtOnceAndKeepsTheRedrawCount) {
    // Six packs from level 1, a seventh from level 2.
    StartShop([](platform::Scene& scene) {
        auto* shop = scene.Find("Resources")->GetComponent<Shop::Logic::ShopFeature>();
        shop->settings.flashSalesOffers.clear();
        // Pack 7 starts at level 2 and the player at level 1, so six offers are drawn first and
        // one level up brings the seventh.
        for (int pack = 1; pack <= 7; ++pack)
            shop->settings.flashSalesOffers.push_back(
                {std::to_string(pack), {EnumItemType::Herb, pack}, pack == 7 ? 2 : 0, 0});
    });
    ASSERT_EQ(Get<Experience::ExperienceFeature>().playerLevel, 1);
    ASSERT_EQ(Shop().flashSaleOffersDatas.size(), 6u);
    // Set by hand to something other than 0, so that a level up which wrongly restarted the ladder
    // would show.
    Shop().flashSaleRefreshesCount = 2;
    const int64_t renewal = Shop().NextFlashSalesUpdateTime;
    Get<Experience::ExperienceFeature>().LevelUp();
    Frames(3);
    EXPECT_EQ(Logic().TotalOffersAmount(), 7);
    EXPECT_EQ(Shop().flashSaleOffersDatas.size(), 7u);
    EXPECT_EQ(Shop().flashSaleRefreshesCount, 2);
    // Only the day is compared, because a draw may set the time again with a different fraction of
    // a millisecond.
    EXPECT_EQ(Shop().NextFlashSalesUpdateTime / platform::TicksPerDay, renewal / platform::TicksPerDay);
}

TEST_F(FlashSales, WithoutARefreshLadderNoRedrawIsForSale) {
    StartShop();
    OpenShop();
    // Plenty of emeralds, so a refused redraw cannot be put down to an empty wallet.
    Shop().emeralds = 1000;
    EXPECT_FALSE(Logic().RefreshPrice().has_value());
    EXPECT_FALSE(Shop().shopView->flashSaleRefreshBtn->GetGameObject().ActiveSelf());
    // Called directly, past the hidden button: the logic itself must refuse when it has no price,
    // rather than redraw and charge.
    Logic().TryRefreshFlashSale(false);
    Frames(2);
    EXPECT_EQ(Shop().emeralds, 1000);
}

} // namespace
