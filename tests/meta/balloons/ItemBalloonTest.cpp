// The item balloon over a board with quests: a merge of an item that a quest in progress lists sends one
// balloon, priced from the last quest that lists it, once per quest and item ever; the balloon falls and lands,
// or is bought for emeralds and puts its item on the board; and what a quest row or a save may get wrong (no price for
// the item, a full price of 0, more saved balloons than the pool holds) is logged and skipped. The developer command
// exists only in developer mode.
#include "meta/quests/QuestsTestSupport.h"

#include "game/save/StoredDataRecords.h"
#include "meta/quests/QuestsStoredData.h"
#include "shop/balloons/BalloonsBuilder.h"
#include "shop/balloons/BalloonsCommonLogic.h"
#include "shop/balloons/BalloonsFeature.h"
#include "shop/balloons/BalloonsSavesLogic.h"
#include "shop/balloons/BalloonsWithItemLogic.h"
#include "shop/balloons/BuyBalloonItemRefs.h"
#include "wallet/currency/CurrencyTransaction.h"
#include "shop/logic/ShopFeature.h"
#include "views/ViewRefs.h"

#include "items/data/MatchResult.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"

#include "platform/storage/KeyValueStore.h"
#include <gtest/gtest.h>
#include <iostream>

namespace {

using namespace queststest;
using Balloons::BalloonRefs;
using Balloons::Data::EnumBalloonType;

class ItemBalloon : public QuestsTest {
protected:
    void StartWithBalloons(bool developerMode = false) {
        moreScene = [](platform::Scene& scene) { Balloons::BuildBalloons(scene); };
        StartQuests(developerMode);
    }
    static QuestSettings WithBalloon(QuestSettings row, ItemTypeAndLevel item, std::vector<int32_t> prices,
                                     std::vector<int32_t> discounts) {
        row.balloons = {item};
        row.prices = std::move(prices);
        row.pricesWithDiscount = std::move(discounts);
        return row;
    }
    // The board reports a merge that made this item.
    void Merged(ItemTypeAndLevel item) {
        auto match = std::make_shared<Items::Data::MatchResult>();
        match->success = true;
        match->result = std::make_shared<Items::Data::ItemData>(item, EnumField::Main, Common::Vec2Int{0, 0},
                                                                EnumItemAccessState::Opened);
        Board().matchResult = match;
        Frames(2);
    }
    Balloons::BalloonsFeature& Pool() const { return Get<Balloons::BalloonsFeature>(); }
    std::vector<BalloonRefs*> OnShow() const {
        std::vector<BalloonRefs*> shown;
        for (BalloonRefs* refs : Pool().balloons)
            if (refs->isActive && refs->Holds(EnumBalloonType::Item))
                shown.push_back(refs);
        return shown;
    }

    const ItemTypeAndLevel herb{EnumItemType::Herb, 2};
};

TEST_F(ItemBalloon, AMergeOffersOneBalloonPricedByTheLastQuestThatListsIt) {
    settings.quests = {WithBalloon(Task("first"), herb, {50}, {40}), WithBalloon(Task("second"), herb, {100}, {70})};
    StartWithBalloons();
    Request("first", EnumQuestState::InProgress);
    Request("second", EnumQuestState::InProgress);
    Frames(2);

    Merged(herb);
    ASSERT_EQ(OnShow().size(), 1u);
    EXPECT_EQ(OnShow()[0]->data->price, 100);
    EXPECT_EQ(OnShow()[0]->data->discountPrice, 70);
    ASSERT_EQ(Pool().boosterBalloonsQuests.size(), 1u);
    EXPECT_EQ(Pool().boosterBalloonsQuests[0].questID, "second");

    Merged(herb);
    EXPECT_EQ(OnShow().size(), 1u) << "the same item while its balloon flies offers nothing";
    EXPECT_EQ(Pool().boosterBalloonsQuests.size(), 1u);

    // It falls through the zone and lands; the quest never offers that item again.
    for (int i = 0; i < 80; ++i)
        Frame(1.0 / 3.0);
    EXPECT_TRUE(OnShow().empty());
    Merged(herb);
    Merged({EnumItemType::Herb, 2});
    EXPECT_TRUE(OnShow().empty()) << "second already offered it";
}

TEST_F(ItemBalloon, ABoughtBalloonPutsItsItemOnTheBoardForItsDiscountPrice) {
    settings.quests = {WithBalloon(Task("first"), herb, {100}, {70})};
    StartWithBalloons();
    Request("first", EnumQuestState::InProgress);
    Frames(2);
    Shop().CreateTransaction(
        std::make_shared<Shop::Data::CurrencyTransaction>("test", Shop::Data::EnumCurrencyChangeCategory::DebugConsole,
                                                          Shop::Data::EnumCurrencyType::Emeralds, 100, true));
    Frames(2);
    const int32_t emeralds = Shop().emeralds;
    Merged(herb);
    ASSERT_EQ(OnShow().size(), 1u);

    auto& logic = Get<Balloons::BalloonsWithItemLogic>();
    logic.ShowBuyBoosterPopup(*OnShow()[0]);
    const auto* window = Pool().buyBalloonItemView;
    EXPECT_TRUE(window->view->isActive);
    EXPECT_NE(window->discountPercentage->text.find("\n30%"), std::string::npos) << window->discountPercentage->text;
    logic.BuyItemBtnClicked();
    Frames(5);
    EXPECT_EQ(Shop().emeralds, emeralds - 70);
    EXPECT_EQ(Left(herb).size(), 1u) << "the copy is on the board";
    EXPECT_TRUE(OnShow().empty());
    EXPECT_FALSE(window->view->isActive);
}

TEST_F(ItemBalloon, ARowWithoutAPriceForTheItemOffersNothingAndAFreeOneShowsNoDiscount) {
    settings.quests = {WithBalloon(Task("unpriced"), herb, {}, {}),
                       WithBalloon(Task("free"), {EnumItemType::Owl, 1}, {0}, {0})};
    StartWithBalloons();
    Request("unpriced", EnumQuestState::InProgress);
    Request("free", EnumQuestState::InProgress);
    Frames(2);
    Merged(herb);
    EXPECT_TRUE(OnShow().empty());
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "without a price"));
    EXPECT_TRUE(Pool().boosterBalloonsQuests.empty()) << "nothing offered, nothing recorded";

    Merged({EnumItemType::Owl, 1});
    ASSERT_EQ(OnShow().size(), 1u);
    Get<Balloons::BalloonsWithItemLogic>().ShowBuyBoosterPopup(*OnShow()[0]);
    EXPECT_NE(Pool().buyBalloonItemView->discountPercentage->text.find("\n0%"), std::string::npos);
    EXPECT_EQ(Balloons::BalloonsWithItemLogic::DiscountPercent(0, 0), 0);
    EXPECT_EQ(Balloons::BalloonsWithItemLogic::DiscountPercent(100, 70), 30);
}

TEST_F(ItemBalloon, SavedBalloonsThatCannotBeOursAreLeftOut) {
    StartWithBalloons();
    // A save from a larger pool, with a balloon that has no item and one priced below its discount.
    const auto item = [](ItemTypeAndLevel what, int32_t price, int32_t discount) {
        auto balloon = std::make_shared<Balloons::Data::BalloonData>();
        balloon->type = EnumBalloonType::Item;
        balloon->resultItem = what;
        balloon->price = price;
        balloon->discountPrice = discount;
        return balloon;
    };
    auto& record = Save().data->quests;
    if (!record)
        record = std::make_shared<Quests::Data::QuestsStoredData>();
    record->baloons = {item(herb, 100, 70), item({EnumItemType::None, 0}, 10, 10), item({EnumItemType::Owl, 1}, 10, 20),
                       item({EnumItemType::Apple, 1}, 10, 5), item({EnumItemType::Apple, 2}, 10, 5)};
    Get<Balloons::BalloonsSavesLogic>().LoadData(true);
    ASSERT_EQ(Pool().balloons.size(), 3u);
    ASSERT_TRUE(Pool().balloons[0]->data);
    EXPECT_EQ(Pool().balloons[0]->data->resultItem, herb);
    EXPECT_FALSE(Pool().balloons[1]->data);
    EXPECT_FALSE(Pool().balloons[2]->data);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "without an item"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "priced 10 with discount price 20"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "for a pool of 3"), 2);
}

TEST_F(ItemBalloon, TheDeveloperCommandWorksOnlyInDeveloperMode) {
    StartWithBalloons(false);
    // Outside developer mode it answers as the other cheats do, instead of being an unknown command.
    EXPECT_EQ(Console("balloon_with_item 2 herb"), framework::DevFeature::OnlyInDeveloperMode);
    Frames(2);
    EXPECT_TRUE(OnShow().empty());
    StartOver();
    StartWithBalloons(true);
    EXPECT_EQ(Console("balloon_with_item 2 herb"), "");
    Frames(2);
    ASSERT_EQ(OnShow().size(), 1u);
    EXPECT_EQ(OnShow()[0]->data->resultItem, herb);
    EXPECT_EQ(OnShow()[0]->data->price, 100);
    EXPECT_TRUE(Pool().boosterBalloonsQuests.empty());
    EXPECT_EQ(Console("balloon_with_item x herb"), "Usage: balloon_with_item <level> <item>");
}

} // namespace
