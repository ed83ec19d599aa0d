/*
 * Runs the mandrake plant against a hand-set clock and checks when its leaves grow, what a tap on
 * one costs and gives, what becomes of a used-up plant and how leaves and badge are drawn. A test
 * first calls StartMandrake to build the scene, then queues a plant whose period began in the
 * past, runs frames so the logic catches up, and reads the board back through Leaves and ViewAt.
 * Advance moves the clock on for later growth. Taps go through the selection component and draw on
 * the energy feature, so both are put into the scene at start.
 */
#include "items/SpecialsTestSupport.h"

#include "items/logic/SpecialItemsBuilder.h"
#include "items/logic/SelectionLogic.h"
#include "items/mandrake/MandrakeLogic.h"
#include "wallet/energy/EnergyFeature.h"
#include "views/ViewsBuilder.h"

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using namespace specialstest;
using Items::Mandrake::MandrakeLogic;

// A second has 10,000,000 ticks, so a minute has 600,000,000. The type is 64-bit because 35
// minutes already come to 21,000,000,000 ticks.
constexpr int64_t TicksPerMinute = 600'000'000;
const ItemTypeAndLevel Leaf{EnumItemType::MandrakeLeaf, 1};

class MandrakeLogicTest : public SpecialsTest {
protected:
    // Must run before Tap and EnergyMeter, which look up components created here. juiceLevel
    // becomes the level of the single recipe and so decides whether a spent plant leaves juice;
    // sides stays empty in the tests that do not look at pictures.
    void StartMandrake(int32_t juiceLevel = 1, std::vector<Items::Settings::MandrakeLeafSettings> sides = {}) {
        ItemsSettings settings = SpecialSettings();
        settings.mandrake.mandrakeLeafs = std::move(sides);
        settings.items.push_back(Chain(EnumItemType::Mandrake, "mandrake", 4));
        settings.items.push_back(Chain(EnumItemType::MandrakeLeaf, "mandrakeleaf", 1));
        // Counted in minutes: a plant 35 minutes into its period has three leaves due and 5
        // minutes to wait for the fourth.
        settings.mandrakeAutoGeneratorCooldown = 10.0f;
        Items::Settings::RecipeSettings juice({}, {}, 60.0f, juiceLevel, "tonic");
        juice.result = {EnumItemType::Bkombucha, 1};
        settings.mandrake.recipes = {juice};
        StartWith(settings,
                  [](platform::Scene& scene) {
                      Views::BuildViews(scene);
                      Items::BuildSpecialItems(scene);
                      // Taps select through the board's own selection.
                      scene.Find("Items")->AddComponent<Items::Logic::SelectionLogic>();
                      scene.CreateRoot("Energy")->AddComponent<Energy::EnergyFeature>();
                  },
                  {.withPools = true});
    }

    Energy::EnergyFeature& EnergyMeter() { return *engine.FindObjectOfType<Energy::EnergyFeature>(true); }

    // A plant at (2, 1) whose period started `minutesAgo` minutes ago.
    std::shared_ptr<ItemData> Plant(double minutesAgo, int32_t leavesLeft = 8) {
        auto plant = Queue(EnumItemType::Mandrake, 4, {2, 1});
        plant->refilled = true;
        // Growing a leaf takes one from this count, not the tap that picks it: 8 becomes 5 once
        // three leaves are out.
        plant->SetStoredItemsCountLeft(leavesLeft);
        // Back-dating the last use plays the part of time away, without moving the clock. The
        // product is formed as a double and then cut to whole ticks, so fractions of a minute work
        // too.
        plant->lastUseTicks = engine.Clock().UtcNowTicks() - static_cast<int64_t>(minutesAgo * TicksPerMinute);
        return plant;
    }

    void Advance(double minutes) {
        engine.Manual()->SetUtcTicks(engine.Clock().UtcNowTicks() + static_cast<int64_t>(minutes * TicksPerMinute));
        // The jump alone changes nothing on the board; the frames let the logic act on the new
        // time before the test looks.
        Frames(2);
    }

    // Gives the leaf cells as "x,y" text in sorted order, so a comparison does not depend on the
    // order of the item list. It shows which cells are taken, not which leaf came first.
    std::vector<std::string> Leaves() {
        std::vector<std::string> cells;
        for (ItemRefs* view : *Items().items)
            if (view->record->data->typeAndLevel == Leaf)
                cells.push_back(std::to_string(view->record->data->position.x) + "," +
                                std::to_string(view->record->data->position.y));
        std::sort(cells.begin(), cells.end());
        return cells;
    }

    void Tap(Common::Vec2Int cell) {
        engine.FindObjectOfType<Items::Logic::SelectionLogic>(true)->SelectCell(Items().GetCell(EnumField::Main, cell));
        Frames(2);
    }
};

TEST_F(MandrakeLogicTest, TimeAwayGrowsSeveralLeavesAtOnceInNeighbourOrder) {
    StartMandrake();
    auto plant = Plant(35);
    Frames(3);
    EXPECT_EQ(Leaves(), (std::vector<std::string>{"1,1", "2,0", "3,1"})) << "left, right, then up";
    EXPECT_EQ(plant->StoredItemsCountLeft(), 5);
    for (ItemRefs* view : *Items().items) {
        if (view->record->data->typeAndLevel == Leaf) {
            // A leaf's direction points from the plant to the leaf: for the left one, (1,1) minus
            // (-1,0) gives (2,1), the plant's cell.
            EXPECT_EQ(view->record->data->position - view->record->data->direction, plant->position);
        }
    }
    EXPECT_TRUE(ViewAt({2, 1})->record->movingDisabled) << "a plant with leaves around it stays put";
    EXPECT_TRUE(ViewAt({1, 1})->record->movingDisabled);
    EXPECT_NEAR(plant->cooldownTimeLeftInMinutes, 5.0f, 0.05f);
    // These two steps bracket the fourth leaf: 35 + 4.9 = 39.9 minutes is just short of four
    // periods, and 40.1 is just past them.
    Advance(4.9);
    EXPECT_EQ(Leaves().size(), 3u);
    Advance(0.2);
    EXPECT_EQ(Leaves(), (std::vector<std::string>{"1,1", "2,0", "2,2", "3,1"}))
        << "the fourth leaf comes 5 minutes later, below the plant";
}

TEST_F(MandrakeLogicTest, ABlockedPlantKeepsAtMostOnePeriodOfWaiting) {
    StartMandrake();
    // Fills the eight cells around (2,1), leaving the centre free for the plant, so that no side
    // is open when its growth falls due.
    for (int y = 0; y < 3; ++y)
        for (int x = 1; x < 4; ++x)
            if (!(x == 2 && y == 1))
                Queue(EnumItemType::Herb, 5, {x, y});
    auto plant = Plant(60);
    Frames(3);
    EXPECT_TRUE(Leaves().empty());
    // Opens one side. Sixty minutes hold six periods, yet the waiting must not be saved up as six
    // leaves.
    Items().DestroyItem(ViewAt({3, 1}), 0.0f);
    Frames(3);
    EXPECT_EQ(Leaves(), std::vector<std::string>{"3,1"}) << "one leaf at once";
    // A second free side is needed here, or a missing leaf could simply mean that there was no
    // room for it.
    Items().DestroyItem(ViewAt({1, 1}), 0.0f);
    // The wait should be 9 minutes 59 seconds. This stops three seconds short of it, and the next
    // step of 0.1 minute ends three seconds past it.
    Advance(10.0 - 1.0 / 60.0 - 0.05);
    EXPECT_EQ(Leaves().size(), 1u);
    Advance(0.1);
    EXPECT_EQ(Leaves().size(), 2u) << "the next one a period less one second later";
}

TEST_F(MandrakeLogicTest, ATappedLeafCostsOneEnergyAndBecomesAHerb) {
    StartMandrake();
    Plant(10);
    Frames(3);
    ASSERT_EQ(Leaves(), std::vector<std::string>{"1,1"});
    // With no energy the tap must be refused as a whole: the result reports the shortage, the leaf
    // keeps its cell and no transaction is left behind.
    EnergyMeter().energy = 0;
    Tap({1, 1});
    ASSERT_NE(Items().itemGenerationResult, nullptr);
    EXPECT_TRUE(Items().itemGenerationResult->notEnoughtEnergy);
    EXPECT_EQ(Leaves(), std::vector<std::string>{"1,1"}) << "no energy: the leaf stays";
    EXPECT_FALSE(EnergyMeter().HasPendingTransactions());

    EnergyMeter().energy = 3;
    Tap({1, 1});
    EXPECT_TRUE(Items().itemGenerationResult->success);
    EXPECT_TRUE(Leaves().empty());
    ASSERT_NE(ViewAt({1, 1}), nullptr);
    EXPECT_EQ(ViewAt({1, 1})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Herb, 1));
    // The cost is checked on the pending transaction rather than on the meter's value; exactly one
    // entry shows that the refused tap added nothing.
    auto pending = EnergyMeter().TakePendingTransactions();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].transaction->delta, -1);
}

// The pair holds the juice recipe's level and whether juice is expected.
class SpentMandrakeTest : public MandrakeLogicTest, public ::testing::WithParamInterface<std::pair<int32_t, bool>> {};

TEST_P(SpentMandrakeTest, ASpentPlantBecomesJuiceOnlyNearTheJuiceLevel) {
    const auto [juiceLevel, juice] = GetParam();
    StartMandrake(juiceLevel);
    EnergyMeter().energy = 5;
    // One leaf left and one full period gone: the plant grows its last leaf and its count reaches
    // zero while that leaf is still on the board.
    auto plant = Plant(10, 1);
    Frames(3);
    ASSERT_EQ(Leaves(), std::vector<std::string>{"1,1"});
    // Compares the data pointer, so a plant replaced by a new item of the same type would fail
    // too.
    EXPECT_EQ(ViewAt({2, 1})->record->data, plant) << "a spent plant waits for its last leaf";
    Tap({1, 1});
    Frames(2);
    ItemRefs* left = ViewAt({2, 1});
    if (juice) {
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Juice, 1));
    } else {
        EXPECT_EQ(left, nullptr) << "the player is two levels below the juice";
    }
}

// The player is at level 1: one level below the juice still gets it, two levels below does not.
INSTANTIATE_TEST_SUITE_P(JuiceLevels, SpentMandrakeTest,
                         ::testing::Values(std::pair<int32_t, bool>{2, true}, std::pair<int32_t, bool>{3, false}));

// Each leaf wears its side's picture and offset and is drawn over the plant, the sides in their authored
// order; the plant's badge counts down and shows the free-skip mark near its end, never without the badge.
TEST_F(MandrakeLogicTest, LeavesWearTheirSidesPictureOverThePlantInTheAuthoredOrder) {
    // A side lists its direction from the plant, its sprite, its sorting order and its picture's
    // offset. The orders run right 0, up 1, left 2, unlike the order of the list, so drawing by
    // list position would fail.
    StartMandrake(
        1, {{{-1, 0}, "leaf_left", 2, {18, 0}}, {{1, 0}, "leaf_right", 0, {-18, 0}}, {{0, -1}, "leaf_up", 1, {0, 12}}});
    Plant(35);
    Frames(3);
    ASSERT_EQ(Leaves(), (std::vector<std::string>{"1,1", "2,0", "3,1"}));
    struct Side {
        Common::Vec2Int cell;
        const char* sprite;
        platform::Vector2 offset;
    };
    for (const Side& side :
         {Side{{1, 1}, "leaf_left", {18, 0}}, Side{{3, 1}, "leaf_right", {-18, 0}}, Side{{2, 0}, "leaf_up", {0, 12}}}) {
        SCOPED_TRACE(side.sprite);
        ItemRefs* leaf = ViewAt(side.cell);
        ASSERT_TRUE(leaf && leaf->itemImage);
        EXPECT_EQ(leaf->itemImage->sprite, side.sprite);
        EXPECT_EQ(leaf->itemImage->GetGameObject().GetTransform().localPosition.x, side.offset.x);
        EXPECT_EQ(leaf->itemImage->GetGameObject().GetTransform().localPosition.y, side.offset.y);
    }
    // Drawn back to front: the plant, then the right, upper and left leaves (sorting orders 0, 1, 2).
    const auto index = [&](Common::Vec2Int cell) {
        const ItemRefs* view = ViewAt(cell);
        return view->toSetActive.empty() ? -1 : view->toSetActive.front()->SiblingIndex();
    };
    // Without this check, an empty plant view would give -1 and pass the first comparison below
    // without proving anything.
    ASSERT_FALSE(ViewAt({2, 1})->toSetActive.empty());
    EXPECT_LT(index({2, 1}), index({3, 1}));
    EXPECT_LT(index({3, 1}), index({2, 0}));
    EXPECT_LT(index({2, 0}), index({1, 1}));

    ItemRefs* plant = ViewAt({2, 1});
    Items().settings.skipGeneratorCooldownForFreeSeconds = 60;
    ASSERT_TRUE(plant->cooldownObj && plant->forFreeObj);
    EXPECT_TRUE(plant->cooldownObj->ActiveSelf()) << "five minutes to the next leaf";
    EXPECT_FALSE(plant->forFreeObj->ActiveSelf());
    // Leaves half a minute of the five, which is inside the 60 seconds set above.
    Advance(4.5);
    EXPECT_TRUE(plant->forFreeObj->ActiveSelf()) << "within the free skip's minute";
    // The clock now passes the 40-minute mark, where the next leaf is due, and the emptied left
    // cell gives it room. The plant is therefore not blocked when its count is set to zero below.
    Items().DestroyItem(ViewAt({1, 1}), 0.0f);
    Advance(1.0);
    plant->record->data->SetStoredItemsCountLeft(0);
    Frames(2);
    EXPECT_FALSE(plant->cooldownObj->ActiveSelf()) << "no leaves left to wait for";
    EXPECT_FALSE(plant->forFreeObj->ActiveSelf()) << "the mark goes with the badge";
}

} // namespace
