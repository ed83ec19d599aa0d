// Paying the bakery's orders on the board: an order handed in is paid only for an opened item of its type
// and level that it takes from the Bakery board; two orders for one item pay one; a locked item pays
// nothing and stays; the developer button pays without an item. The order record survives a restart.
#include "events/bakery/BakeryTasksLogic.h"
#include "events/bakery/BakeryConsoleLogic.h"
#include "events/bakery/BakeryFeature.h"
#include "events/bakery/BakerySaveAndLoadDataLogic.h"
#include "events/bakery/BakeryUnsortedLogic.h"

#include "events/game-events/GameEventsBuilder.h"
#include "resources/ResourcesTestSupport.h"
#include "resources/rewards/RewardsBuilder.h"
#include "resources/rewards/RewardsFeature.h"
#include "support/FakeViews.h"

#include "game/save/StoredDataRecords.h"
#include "resources/experience/ExperienceFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Bakery::BakeryFeature;
using Bakery::Data::EnumTaskState;
using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

// A biscuit of level 3: not in the Bakery board's start layout.
const ItemTypeAndLevel Ordered{EnumItemType::Biscuit, 3};

// Builds a small bakery on the real board with one item type ordered throughout, so a test can
// serve whichever order is open with the same item.
class BakeryTasksLogicTest : public resourcestest::ResourcesTest {
protected:
    // Returned as a function because the scene is built twice in the save test: once by
    // StartBakery and again by Restart, which needs the same settings to carry on from the save.
    SceneTweak BakeryScene() {
        return [](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            Rewards::BuildRewards(scene);
            platform::GameObject* root = scene.CreateRoot("Bakery");
            auto* bakery = root->AddComponent<BakeryFeature>();
            Bakery::Settings::BakerySettings& s = bakery->settings;
            s.charactersForTasks = {Room::Data::EnumCharacter::Girl, Room::Data::EnumCharacter::Cat,
                                    Room::Data::EnumCharacter::Meg, Room::Data::EnumCharacter::Woman1,
                                    Room::Data::EnumCharacter::Baker};
            s.bakeryEventDurationInDays = 7;
            // One order of this menu pays 4 stars, 6 experience and 10 coins, the amounts the
            // tests below expect. The leading 1 matches the menuLevel that StartBakery sets.
            s.menus = {{1, {{Ordered, 4, 6, 10, 1}}}};
            s.startTasks = {Ordered, Ordered, Ordered};
            root->AddComponent<Bakery::BakerySaveAndLoadDataLogic>();
            root->AddComponent<Bakery::BakeryTasksLogic>();
            root->AddComponent<Bakery::BakeryUnsortedLogic>();
            GameEvents::BuildGameEvents(scene);
        };
    }
    void StartBakery() {
        Start(BakeryScene());
        // Set before the switch to the Bakery board and before the frames run. After those three
        // frames the tests find exactly one open order.
        Bakery().menuLevel = 1;
        Board().ChangeField(EnumField::Bakery);
        Frames(3);
    }
    BakeryFeature& Bakery() { return Get<BakeryFeature>(); }
    // Needs a free cell on the Bakery board, since the cell is used at once. The item goes through
    // the spawn order, so its view is looked up by position only after two frames.
    Items::Refs::ItemRefs* PlaceOnBakery(ItemTypeAndLevel item, EnumItemAccessState access) {
        Items::Refs::CellRefs* cell = Board().GetFreeCell(EnumField::Bakery);
        auto data = std::make_shared<Items::Data::ItemData>(item, EnumField::Bakery, cell->position, access);
        Board().AddItemInSpawnOrder(
            std::make_shared<Items::Data::ItemSpawnData>(data, Items::Data::EnumItemSpawnReason::Bakery, 0.0f));
        Frames(2);
        return Board().GetItem(EnumField::Bakery, cell->position);
    }
    // Counts items whatever their access state, so a locked or closed one that stayed behind is
    // counted too. Views without data are skipped before their type is read.
    int32_t OnBakery(ItemTypeAndLevel item) {
        int32_t count = 0;
        for (Items::Refs::ItemRefs* view : Board().GetItems(EnumField::Bakery))
            if (view->record->data && view->record->data->typeAndLevel == item)
                ++count;
        return count;
    }
    // Asks the feature afresh on each call, so the same index can mean another order once one has
    // been handed in.
    BakeryFeature::Tasks Open() { return Bakery().TasksInProgress(); }
};

TEST_F(BakeryTasksLogicTest, AHandedInOrderIsPaidOnceForTheOpenedItemItTakes) {
    StartBakery();
    ASSERT_EQ(Open().size(), 1u);
    PlaceOnBakery(Ordered, EnumItemAccessState::Opened);
    // Money and experience are compared with their values before the hand-in, so the test does not
    // depend on what the player starts with.
    const int32_t coins = Shop().money;
    const int32_t experience = Get<Experience::ExperienceFeature>().experience;
    Bakery().CompleteTask(Open()[0]);
    Frames(3);
    EXPECT_EQ(Bakery().totalCompleteTasksCount, 1);
    EXPECT_EQ(Bakery().Stars(), 4);
    EXPECT_EQ(Shop().money, coins + 10);
    EXPECT_EQ(Get<Experience::ExperienceFeature>().experience, experience + 6);
    EXPECT_EQ(OnBakery(Ordered), 0);
    // Two new orders follow the first one handed in.
    EXPECT_EQ(Open().size(), 2u);
    EXPECT_EQ(Bakery().completeTasksCountDuringSession, 1);
}

TEST_F(BakeryTasksLogicTest, TheOrdersStarsOfferTheLaddersFirstStepOnTheBakeryBoard) {
    StartBakery();
    // The step needs 4 stars, exactly what one order pays, so a single hand-in reaches it.
    auto step = std::make_shared<GameEvents::Data::EventRewardData>(
        1.0f, std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}}, 1, 4);
    Bakery().settings.menuRewards = {step};
    // Called after the ladder is replaced; the checks that follow expect NextReward to be the new
    // step.
    Bakery().SetupRewardBars();
    ASSERT_TRUE(Bakery().NextReward());
    EXPECT_EQ(Bakery().NextReward()->starsRequired, 4);
    PlaceOnBakery(Ordered, EnumItemAccessState::Opened);
    Bakery().CompleteTask(Open()[0]);
    Frames(5);
    const auto& pending = Get<Rewards::RewardsFeature>().rewards;
    // The list can hold rewards from other sources, so the offer is picked out by its source and
    // not by its position.
    const auto offered = std::find_if(pending.begin(), pending.end(), [](const Rewards::Data::RewardsData& r) {
        return r.source == Rewards::Data::EnumRewardSource::Event;
    });
    // Must stop the test here: the lines below read through the iterator, which would be invalid
    // at the end of the list.
    ASSERT_NE(offered, pending.end());
    EXPECT_EQ(offered->sourceField, EnumField::Bakery);
    EXPECT_EQ(offered->items, (std::vector<ItemTypeAndLevel>{{EnumItemType::Apple, 2}}));
}

TEST_F(BakeryTasksLogicTest, OnlyWhatTheBoardReallyGivesIsPaid) {
    struct Case {
        std::string name;
        std::vector<EnumItemAccessState> items;
        int handedIn;
        bool byDeveloper;
        int32_t paid;
        int32_t itemsLeft;
    };
    const Case cases[] = {
        {"two orders, one opened item", {EnumItemAccessState::Opened}, 2, false, 1, 0},
        {"a locked item", {EnumItemAccessState::Locked}, 1, false, 0, 1},
        {"a closed item", {EnumItemAccessState::Closed}, 1, false, 0, 1},
        {"no item", {}, 1, false, 0, 0},
        {"the developer button, no item", {}, 1, true, 1, 0},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh game, otherwise the item left by the locked row would be counted
        // in the rows after it.
        StartOver();
        StartBakery();
        // Three open orders of the same item.
        Bakery().CompleteTask(Open()[0], true);
        Frames(3);
        // The developer hand-in above replaced the single opening order with two, enough for the
        // row that hands in two at once.
        ASSERT_EQ(Open().size(), 2u) << c.name;
        // Taken after that set-up order was paid, so its star reward and its count stay out of the
        // row's result.
        const int32_t before = Bakery().totalCompleteTasksCount;
        const int32_t stars = Bakery().Stars();
        for (EnumItemAccessState access : c.items)
            PlaceOnBakery(Ordered, access);
        // Kept across the frames so that the last loop checks the very orders handed in, not
        // whatever is open by then.
        const BakeryFeature::Tasks open = Open();
        // All hand-ins happen before any frame runs, so two orders really compete for the one
        // item.
        for (int i = 0; i < c.handedIn; ++i)
            Bakery().CompleteTask(open[static_cast<size_t>(i)], c.byDeveloper);
        Frames(3);
        EXPECT_EQ(Bakery().totalCompleteTasksCount - before, c.paid) << c.name;
        // Stars follow the paid orders, not the handed-in ones: two orders with one item give 4
        // stars, not 8.
        EXPECT_EQ(Bakery().Stars() - stars, 4 * c.paid) << c.name;
        EXPECT_EQ(OnBakery(Ordered), c.itemsLeft) << c.name;
        // Unpaid orders are open again.
        for (int i = c.paid; i < c.handedIn; ++i)
            EXPECT_EQ(open[static_cast<size_t>(i)]->state, EnumTaskState::InProgress) << c.name;
    }
}

TEST_F(BakeryTasksLogicTest, TheSaveKeepsTheOpenOrdersAndCountersAcrossARestart) {
    StartBakery();
    Bakery().CompleteTask(Open()[0], true);
    Frames(3);
    // Ids are copied as plain numbers, because the orders themselves belong to the scene that
    // Restart replaces.
    const std::vector<int32_t> ids = {Open()[0]->id, Open()[1]->id};
    Restart(60, BakeryScene());
    ASSERT_EQ(Bakery().tasks->size(), 2u);
    EXPECT_EQ((*Bakery().tasks)[0]->id, ids[0]);
    EXPECT_EQ((*Bakery().tasks)[1]->id, ids[1]);
    // One opening order plus the two that followed it. The restart must not generate or count
    // more.
    EXPECT_EQ(Bakery().totalTasksGeneratedCount, 3);
    EXPECT_EQ(Bakery().totalCompleteTasksCount, 1);
    EXPECT_EQ(Bakery().menuLevel, 1);
    EXPECT_EQ(Bakery().Stars(), 4);
    EXPECT_EQ(Bakery().StarsVisible(), 4);
}

TEST_F(BakeryTasksLogicTest, AfterTheFirstSaveInTheFinishedStateTheRecordStaysAsItWasWritten) {
    StartBakery();
    Bakery().state = Bakery::Data::EnumBakeryState::Finished;
    Bakery().eventFinishDate = 1234;
    Bakery().SetStars(9);
    // This first save in the Finished state writes the record. The changes below then touch only
    // the live feature, and the second save must not carry them over.
    Save().SaveData(true);
    Bakery().SetStars(0);
    Bakery().menuLevel = 0;
    Save().SaveData(true);
    const auto& record = *Save().data->bakery;
    EXPECT_EQ(record.state, Bakery::Data::EnumBakeryState::Finished);
    EXPECT_EQ(record.eventFinishDate, 1234);
    // A second write would have left 0 here and in menuLevel, whose 1 comes from StartBakery.
    EXPECT_EQ(record.stars, 9);
    EXPECT_EQ(record.menuLevel, 1);
}

TEST_F(BakeryTasksLogicTest, TheMenuCommandSetsTheMenuLevelClampedToTheFiveMenus) {
    StartBakery();
    struct Case {
        int64_t n;
        int32_t menuLevel;
        const char* reply;
    };
    // The command counts menus from 1 while menuLevel counts from 0, so 3 is stored as 2.
    // Out-of-range numbers are clamped, not refused: 0 gives the first menu and 9 the fifth,
    // stored as 4. The fixture configures a single menu, so the limit of five does not come from
    // its settings.
    const Case cases[] = {{0, 0, "Bakery menu level is set to 1"},
                          {3, 2, "Bakery menu level is set to 3"},
                          {9, 4, "Bakery menu level is set to 5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Bakery::BakeryConsoleLogic::SetMenuLevel(Bakery(), c.n), c.reply);
        EXPECT_EQ(Bakery().menuLevel, c.menuLevel);
    }
}

} // namespace
