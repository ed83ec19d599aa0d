/*
 * Runs hands of type Midas on a test board and checks how their uses are granted, spent and shown.
 * The tests queue items, run frames so that they get their views, then drop or select and run
 * frames again before looking at the board. The shared item data stays readable after an item has
 * left the board, which lets a test inspect a used-up hand. The same fixture also covers dropping
 * a mushroom on juice.
 */
#include "items/SpecialsTestSupport.h"

#include "items/logic/SpecialItemsBuilder.h"
#include "items/midas/MidasLogic.h"
#include "views/ViewsBuilder.h"

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using namespace specialstest;

const ItemTypeAndLevel Metal3{EnumItemType::Metal, 3};

class MidasLogicTest : public SpecialsTest {
protected:
    void SetUp() override {
        ItemsSettings settings = SpecialSettings();
        // Only the booster is made a power-up here; the test that drops a hand on a generator and
        // a power-up depends on this flag.
        for (auto& item : settings.items)
            if (item.type == EnumItemType::Booster)
                item.isPowerUp = true;
        settings.items.push_back(Chain(EnumItemType::Midas, "midas", 1));
        settings.items.push_back(Chain(EnumItemType::Metal, "metal", 4));
        settings.items.push_back(Chain(EnumItemType::MagicMushroom, "mushroom", 3));
        Items::Settings::RecipeSettings juice({}, {}, 60.0f, 1, "tonic");
        juice.result = {EnumItemType::Apple, 3};
        settings.mandrake.recipes = {juice};
        StartWith(settings,
                  [](platform::Scene& scene) {
                      Views::BuildViews(scene);
                      Items::BuildSpecialItems(scene);
                  },
                  {.withPools = true});
    }

    // An empty cell gives a default value, so a comparison with an expected item fails cleanly
    // instead of reading through a null view.
    ItemTypeAndLevel At(Common::Vec2Int cell) {
        ItemRefs* view = ViewAt(cell);
        return view ? view->record->data->typeAndLevel : ItemTypeAndLevel{};
    }
};

TEST_F(MidasLogicTest, EveryNewHandOfABatchGetsItsEightUses) {
    auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
    auto first = Queue(EnumItemType::Midas, 1, {1, 0});
    auto herb = Queue(EnumItemType::Herb, 1, {2, 0});
    auto second = Queue(EnumItemType::Midas, 1, {3, 0});
    Frames(2);
    EXPECT_EQ(first->usagesLeft, 8);
    EXPECT_EQ(second->usagesLeft, 8) << "a hand after other items of the batch is no less new";
    EXPECT_EQ(apple->usagesLeft, 0);
    // Three differs from the starting eight, so granting uses again when the next batch arrives
    // would show up.
    second->usagesLeft = 3;
    Queue(EnumItemType::Apple, 1, {4, 0});
    Frames(2);
    EXPECT_EQ(second->usagesLeft, 3) << "a hand keeps what it has left";
}

TEST_F(MidasLogicTest, TheHandTurnsAnOrdinaryItemToMetalAndIsUsedUpAfterEightUses) {
    auto hand = Queue(EnumItemType::Midas, 1, {0, 0});
    Frames(2);
    // The count runs from 7 after the first use down to 0 after the eighth. The apples are level 5
    // and still become Metal 3, so the target's level does not carry over.
    for (int use = 1; use <= 8; ++use) {
        SCOPED_TRACE(use);
        auto apple = Queue(EnumItemType::Apple, 5, {2, 1});
        Frames(2);
        auto result = Drop(hand, apple);
        Frames(3);
        EXPECT_TRUE(result->noNeedToSwap);
        EXPECT_EQ(At({2, 1}), Metal3);
        EXPECT_EQ(hand->usagesLeft, 8 - use);
        // Frees the cell for the next apple and leaves the board empty once the hand is gone.
        Items().DestroyItem(ViewAt({2, 1}), 0.0f);
        Frames(2);
    }
    EXPECT_EQ(Items().ToRefs(hand.get()), nullptr) << "the eighth use takes the hand away";
    EXPECT_TRUE(Occupancy().empty());
}

TEST_F(MidasLogicTest, ASelectedHandShowsTheShareOfItsUsesSpent) {
    auto hand = Queue(EnumItemType::Midas, 1, {0, 0});
    auto other = Queue(EnumItemType::Midas, 1, {1, 0});
    Queue(EnumItemType::Apple, 1, {2, 0});
    Frames(2);
    other->usagesLeft = 1;
    Items::Midas::ItemsUsagesViewRefs& bar = *engine.FindObjectOfType<Items::Midas::MidasLogic>(true)->itemUsagesView;
    // Sets the selected cell and item directly, without a tap, then runs frames so the bar can
    // follow.
    auto select = [this](Common::Vec2Int cell) {
        Items().selectedCell = Items().GetCell(EnumField::Main, cell);
        Items().selectedItem = ViewAt(cell);
        Frames(2);
    };
    select({0, 0});
    ASSERT_TRUE(bar.view->ActiveSelf());
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.0f) << "a fresh hand has spent nothing";
    select({1, 0});
    ASSERT_TRUE(bar.view->ActiveSelf());
    // Seven of eight uses spent fill the bar completely, where a plain 7/8 would give 0.875.
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 1.0f) << "the bar follows the other hand: one use left";
    select({2, 0});
    EXPECT_FALSE(bar.view->ActiveSelf());
    hand->usagesLeft = 0;
    select({0, 0});
    EXPECT_FALSE(bar.view->ActiveSelf()) << "a hand without uses shows none";
}

TEST_F(MidasLogicTest, AGeneratorOrAPowerUpIsLeftAsItIs) {
    auto hand = Queue(EnumItemType::Midas, 1, {0, 0});
    auto caldron = Queue(EnumItemType::Caldron, 1, {2, 1});
    auto booster = Queue(EnumItemType::Booster, 1, {3, 1});
    Frames(2);
    for (const auto& target : {caldron, booster}) {
        auto result = Drop(hand, target);
        Frames(3);
        // The flag is also true when an item does turn to metal, so the untouched count below is
        // what proves the refusal.
        EXPECT_TRUE(result->noNeedToSwap);
        EXPECT_NE(Items().ToRefs(target.get()), nullptr) << target->ToString() << " stays as it was";
        EXPECT_EQ(target->typeAndLevel.level, 1);
    }
    EXPECT_EQ(hand->usagesLeft, 8);
    EXPECT_EQ(At({0, 0}), ItemTypeAndLevel(EnumItemType::Midas, 1)) << "the hand went back to its cell";
}

TEST_F(MidasLogicTest, AMushroomOnJuiceBrewsKombuchaButNotTheOtherWayRound) {
    auto mushroom = Queue(EnumItemType::MagicMushroom, 3, {0, 0});
    auto juice = Queue(EnumItemType::Juice, 1, {2, 1});
    Frames(2);
    Drop(juice, mushroom);
    Frames(3);
    EXPECT_NE(Items().ToRefs(juice.get()), nullptr);
    EXPECT_NE(Items().ToRefs(mushroom.get()), nullptr);

    // A second juice serves as the target of the reverse drop; the kombucha takes its cell and the
    // mushroom is consumed.
    auto juice2 = Queue(EnumItemType::Juice, 1, {4, 3});
    Frames(2);
    Drop(mushroom, juice2);
    Frames(3);
    EXPECT_EQ(At({4, 3}), ItemTypeAndLevel(EnumItemType::Bkombucha, 1));
    EXPECT_EQ(Items().ToRefs(mushroom.get()), nullptr);
}

} // namespace
