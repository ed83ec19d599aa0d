// The astronomy event on a real board: handing resources in counts only the pieces that left the board, a
// completed pack raises the generators on the board and later spawns, the emerald price is worked out again
// when bought and never wraps, a task is paid only for an item taken from the board, and the record survives
// a restart, and a broken saved record loads with safe values; the event's progress gates sit on the board
// while their logic lives.
#include "events/astronomy/AstronomyFeature.h"
#include "events/astronomy/AstronomyProgressLogic.h"
#include "events/astronomy/AstronomySaveAndLoadDataLogic.h"
#include "events/astronomy/AstronomyTasksLogic.h"
#include "events/astronomy/AstronomyUpgradesLogic.h"

#include "events/game-events/GameEventsBuilder.h"
#include "resources/ResourcesTestSupport.h"
#include "resources/rewards/RewardsBuilder.h"
#include "support/FakeViews.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "game/save/StoredDataRecords.h"
#include "resources/experience/ExperienceFeature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Astronomy::AstronomyFeature;
using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;

const ItemTypeAndLevel Weather1{EnumItemType::Weather, 1};
const ItemTypeAndLevel Weather2{EnumItemType::Weather, 2};
const ItemTypeAndLevel Weather3{EnumItemType::Weather, 3};
// Pieces that the board's own start layout does not hold.
const ItemTypeAndLevel Piece{EnumItemType::Wind, 4};
const ItemTypeAndLevel Other{EnumItemType::Telescope, 4};

// Fixture with one generator line, two packs and three opening tasks. The helpers look up the
// board and the feature afresh on each call, so they stay usable after StartOver or Restart.
class AstronomyUpgradesTest : public resourcestest::ResourcesTest {
protected:
    // Amount and price for one of Piece in the first pack. The scene lambda reads both through
    // this when it runs, so a case has to set them before Start. With the defaults the whole pack
    // costs 3 x 5 + 1 x 2 = 17 emeralds.
    uint16_t quantity = 3;
    uint8_t price = 5;

    SceneTweak AstronomyScene() {
        return [this](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            Rewards::BuildRewards(scene);
            platform::GameObject* root = scene.CreateRoot("Astronomy");
            auto* astronomy = root->AddComponent<AstronomyFeature>();
            // Settings are filled in before the save, upgrades and tasks logics are added, so none
            // of them can start on empty settings. Each entry names the level reached and then the
            // resources as item, amount and price for one; Piece is wanted by both packs.
            astronomy->astronomyUpgradesSettings.upgrades = {
                {Weather2, {{Piece, quantity, price}, {Other, 1, 2}}},
                {Weather3, {{Piece, 2, 1}}},
            };
            auto& tasks = astronomy->tasksSettings;
            // Two places for three opening tasks, so the third one waits until a task is
            // completed.
            tasks.maxActiveTasks = 2;
            // After the generator and the wanted item come stars, experience and coins: the first
            // task pays 3 stars, 4 experience and 7 coins. The star counts 3, 1 and 2 differ,
            // which lets a check tell the tasks apart.
            tasks.firstTasks = {
                {Weather1, Piece, 3, 4, 7, 0.0f}, {Weather1, Other, 1, 1, 1, 0.0f}, {Weather1, Other, 2, 2, 2, 0.0f}};
            root->AddComponent<Astronomy::AstronomySaveAndLoadDataLogic>();
            root->AddComponent<Astronomy::AstronomyUpgradesLogic>();
            root->AddComponent<Astronomy::AstronomyTasksLogic>();
            GameEvents::BuildGameEvents(scene);
        };
    }
    AstronomyFeature& Astro() { return Get<AstronomyFeature>(); }
    // Both packs belong to the Weather line and share one record, so index 0 is the only one; at()
    // throws if the records were not built.
    Astronomy::Data::AstronomyUpgradeData& WeatherRecord() { return *Astro().upgradesData.at(0); }
    // Each piece gets its own free cell, and two frames run before the next cell is asked for. A
    // full board fails the ASSERT, which leaves only this helper, and the calling test goes on. A
    // count of 0 adds nothing and runs no frames.
    void Put(ItemTypeAndLevel item, int count, EnumItemAccessState access = EnumItemAccessState::Opened) {
        for (int i = 0; i < count; ++i) {
            Items::Refs::CellRefs* cell = Board().GetFreeCell(EnumField::Astronomy);
            ASSERT_NE(cell, nullptr);
            auto data = std::make_shared<Items::Data::ItemData>(item, EnumField::Astronomy, cell->position, access);
            Board().AddItemInSpawnOrder(
                std::make_shared<Items::Data::ItemSpawnData>(data, Items::Data::EnumItemSpawnReason::Generator, 0.0f));
            Frames(2);
        }
    }
    // Views already marked needToDestroy may still be in the list, so they are skipped together
    // with empty ones. Access is not looked at: a locked piece counts like an opened one.
    int OnBoard(ItemTypeAndLevel item) {
        int count = 0;
        for (Items::Refs::ItemRefs* view : Board().GetItems(EnumField::Astronomy))
            if (view && view->record->data && !view->record->needToDestroy && view->record->data->typeAndLevel == item)
                ++count;
        return count;
    }
    int OnBoardOfType(EnumItemType type, int level) {
        int count = 0;
        for (Items::Refs::ItemRefs* view : Board().GetItems(EnumField::Astronomy))
            if (view && view->record->data && !view->record->needToDestroy &&
                view->record->data->typeAndLevel.type == type && view->record->data->typeAndLevel.level == level)
                ++count;
        return count;
    }
    // Gives 0 both when nothing was handed in and when there is no status for the item.
    uint16_t Progress(ItemTypeAndLevel item) {
        const auto status = WeatherRecord().GetProgress(Astro().astronomyUpgradesSettings, item);
        return status ? status->Current : 0;
    }
};

TEST_F(AstronomyUpgradesTest, HandingInCountsOnlyThePiecesThatLeftTheBoard) {
    struct Case {
        std::string name;
        int onBoard;
        uint16_t handedIn;
        uint16_t progress;
        int left;
    };
    // The pack needs 3 of Piece. With 5 on the board and 5 offered, 3 are taken and 2 stay; with 1
    // on the board and 3 offered, progress is 1, because the board and not the request sets the
    // amount.
    const Case cases[] = {
        {"more on the board than the pack still needs", 5, 5, 3, 2},
        {"fewer on the board than asked", 1, 3, 1, 0},
        {"none on the board", 0, 2, 0, 0},
        {"nothing handed in", 2, 0, 0, 2},
    };
    for (const Case& c : cases) {
        StartOver();
        Start(AstronomyScene());
        Put(Piece, c.onBoard);
        Astro().AdvanceUpgrade(Weather2, Piece, c.handedIn);
        Frames(2);
        EXPECT_EQ(Progress(Piece), c.progress) << c.name;
        EXPECT_EQ(OnBoard(Piece), c.left) << c.name;
        // The other resource is still missing: no upgrade yet.
        EXPECT_EQ(WeatherRecord().current, Weather1) << c.name;
    }
}

TEST_F(AstronomyUpgradesTest, TheLastPieceCompletesThePackAndRaisesTheGeneratorsOnTheBoardAndLater) {
    Start(AstronomyScene());
    // The start layout may hold stations of its own, so the later checks are relative to this
    // count.
    const int stationsBefore = OnBoardOfType(EnumItemType::Weather, 1);
    Put(Weather1, 1);
    Put(Weather1, 1, EnumItemAccessState::Locked);
    Put(Piece, 3);
    Put(Other, 1);
    std::vector<std::string> seen;
    auto completed = Astro().OnUpgradeCompleted.Subscribe(
        [&](const Astronomy::Data::AstronomyUpgradeData& r) { seen.push_back("completed " + r.current.ToString()); });
    auto updated = Astro().OnUpgradeGoalUpdated.Subscribe(
        [&](const Astronomy::Data::AstronomyUpgradeData& r) { seen.push_back("goal " + r.generatorGoal.ToString()); });
    Astro().AdvanceUpgrade(Weather2, Piece, 3);
    Astro().AdvanceUpgrade(Weather2, Other, 1);
    Frames(3);
    // The two hand-ins together raise one event of each kind. The completed event still carries
    // the old level in current, and the goal event follows with the next goal already set.
    EXPECT_EQ(seen, (std::vector<std::string>{"completed 1-Weather", "goal 3-Weather"}));
    EXPECT_EQ(WeatherRecord().current, Weather2);
    EXPECT_EQ(WeatherRecord().generatorGoal, Weather3);
    // The next pack wants Piece too, so 0 here shows that the three pieces spent on the finished
    // pack are not carried over.
    EXPECT_EQ(Progress(Piece), 0);
    EXPECT_EQ(OnBoard(Piece), 0);
    // Every opened station on the board is raised; the locked one keeps its level.
    EXPECT_EQ(OnBoardOfType(EnumItemType::Weather, 2), stationsBefore + 1);
    EXPECT_EQ(OnBoardOfType(EnumItemType::Weather, 1), 1);
    EXPECT_EQ(Astro().GetItemLevel(EnumItemType::Weather), 2);
    // A station that comes later comes at the level in force.
    Put(Weather1, 1);
    EXPECT_EQ(OnBoardOfType(EnumItemType::Weather, 2), stationsBefore + 2);
}

TEST_F(AstronomyUpgradesTest, TheEmeraldPriceIsWorkedOutWhenBoughtAndNeverWraps) {
    // shownPrice is what the caller passes to ForceUpgrade, as if read from a card drawn earlier;
    // charged is what must really leave the balance, 0 when the purchase is refused.
    struct Case {
        std::string name;
        uint16_t quantity;
        uint8_t priceForOne;
        int handedInBefore;
        int32_t shownPrice;
        int32_t emeralds;
        bool bought;
        int32_t charged;
    };
    // The second case passes 17, the price of the full pack, but two of the three pieces are
    // already in, so only 1 x 5 + 1 x 2 = 7 is charged. The third is one emerald short of 17, so
    // nothing is taken and the level stays.
    const Case cases[] = {
        // 300 x 255 + 2 = 76,502 emeralds: a 16-bit price would have wrapped to 10,966.
        {"a price beyond 16 bits", 300, 255, 0, 10966, 100000, true, 76502},
        {"pieces handed in after the card was drawn", 3, 5, 2, 17, 100, true, 7},
        {"not enough emeralds", 3, 5, 0, 17, 16, false, 0},
    };
    for (const Case& c : cases) {
        StartOver();
        quantity = c.quantity;
        price = c.priceForOne;
        Start(AstronomyScene());
        Put(Piece, c.handedInBefore);
        if (c.handedInBefore > 0)
            Astro().AdvanceUpgrade(Weather2, Piece, static_cast<uint16_t>(c.handedInBefore));
        Shop().SetCurrencyAmount(Shop::Data::EnumCurrencyType::Emeralds, c.emeralds, false);
        Frames(2);
        // A refused case has charged 0, but the price asked is still the full 17, hence the
        // separate value.
        EXPECT_EQ(Astro().ForceUpgradePrice(WeatherRecord()), c.charged > 0 ? c.charged : 17) << c.name;
        Astro().ForceUpgrade(Weather2, c.shownPrice);
        Frames(3);
        EXPECT_EQ(Shop().emeralds, c.emeralds - c.charged) << c.name;
        EXPECT_EQ(WeatherRecord().current, c.bought ? Weather2 : Weather1) << c.name;
    }
}

TEST_F(AstronomyUpgradesTest, ATaskIsPaidOnlyForAnItemTakenFromTheBoard) {
    Start(AstronomyScene());
    ASSERT_EQ(Astro().tasksInProgress.size(), 2u);
    // A copy of the pointer, not a reference into the list: the front entry changes once the task
    // is completed.
    const AstronomyFeature::TaskPtr first = Astro().tasksInProgress.front();
    ASSERT_EQ(first->task, Piece);
    const int32_t coins = Shop().money;
    const int32_t experience = Get<Experience::ExperienceFeature>().experience;
    // Without the item nothing is completed or paid.
    EXPECT_FALSE(Astro().CompleteTask(first));
    Frames(2);
    EXPECT_EQ(Astro().CompleteTasksCount(), 0);
    EXPECT_EQ(Shop().money, coins);
    EXPECT_EQ(Astro().Stars(), 0);
    // A locked one is not handed in either.
    Put(Piece, 1, EnumItemAccessState::Locked);
    EXPECT_FALSE(Astro().CompleteTask(first));
    Put(Piece, 1);
    int completes = 0;
    auto counted = Astro().OnTaskComplete().Subscribe([&] { ++completes; });
    EXPECT_TRUE(Astro().CompleteTask(first));
    Frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Astro().CompleteTasksCount(), 1);
    EXPECT_EQ(Astro().Stars(), 3);
    EXPECT_EQ(Shop().money, coins + 7);
    EXPECT_EQ(Get<Experience::ExperienceFeature>().experience, experience + 4);
    // The opened piece paid for the task; the one left is the locked piece.
    EXPECT_EQ(OnBoard(Piece), 1);
    EXPECT_EQ(first->state, Bakery::Data::EnumTaskState::Complete);
    // The third opening task takes the free place; a second hand-in of the same task pays nothing.
    ASSERT_EQ(Astro().tasksInProgress.size(), 2u);
    EXPECT_EQ(Astro().tasksInProgress.back()->stars, 2);
    EXPECT_FALSE(Astro().CompleteTask(first));
}

TEST_F(AstronomyUpgradesTest, TheRecordSurvivesARestart) {
    Start(AstronomyScene());
    Put(Piece, 2);
    Astro().AdvanceUpgrade(Weather2, Piece, 2);
    Astro().generatorsTasksCount = {{Weather1, 4}, {Weather2, 1}};
    Put(Piece, 1);
    ASSERT_EQ(Astro().tasksInProgress.front()->task, Piece);
    ASSERT_EQ(Astro().Stars(), 0);
    // Handed in as an entry of the offer itself: it pays its own stars, not those of the next entry.
    ASSERT_TRUE(Astro().CompleteTask(Astro().tasksInProgress.front()));
    ASSERT_EQ(Astro().Stars(), 3);
    Frames(2);
    // The list is copied before the restart, and the loop below compares the tasks by value, not
    // by pointer.
    const auto tasks = Astro().tasksInProgress;
    Restart(10, AstronomyScene());
    EXPECT_EQ(Progress(Piece), 2);
    EXPECT_EQ(WeatherRecord().generatorGoal, Weather2);
    EXPECT_EQ(Astro().generatorsTasksCount, (AstronomyFeature::GeneratorsTasksCount{{Weather1, 4}, {Weather2, 1}}));
    EXPECT_EQ(Astro().CompleteTasksCount(), 1);
    EXPECT_EQ(Astro().generatedTasksCount, 3);
    EXPECT_EQ(Astro().Stars(), 3);
    ASSERT_EQ(Astro().tasksInProgress.size(), tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i)
        EXPECT_EQ(*Astro().tasksInProgress[i], *tasks[i]);
}

TEST_F(AstronomyUpgradesTest, ABrokenSavedRecordLoadsWithSafeValues) {
    Start(AstronomyScene());
    auto& saveAndLoad = Get<SaveAndLoadData::SaveAndLoadDataFeature>();
    auto record = std::make_shared<Astronomy::Data::AstronomyStoredData>();
    record->eventState = static_cast<GameEvents::Data::EnumEventState>(7);
    // Three keys, one of them twice, and only two counts; no upgrade records.
    record->generatorsForTasks = {Weather1, Weather2, Weather1};
    // Keys and counts are paired by index: Weather1 takes 5 and Weather2 takes 6. The repeated
    // Weather1 has no count at index 2 and must not disturb the first one.
    record->generatorsTasksCount = {5, 6};
    record->generatedTasksCount = -4;
    record->stars = 9;
    saveAndLoad.data->astronomy = record;
    // OnLoad is called directly on the record put in place by hand, so the results are checked
    // without a restart or a frame.
    Get<Astronomy::AstronomySaveAndLoadDataLogic>().OnLoad(true);
    EXPECT_EQ(Astro().EventState(), GameEvents::Data::EnumEventState::None);
    EXPECT_EQ(Astro().generatorsTasksCount, (AstronomyFeature::GeneratorsTasksCount{{Weather1, 5}, {Weather2, 6}}));
    EXPECT_EQ(Astro().generatedTasksCount, 0);
    EXPECT_EQ(Astro().Stars(), 9);
    EXPECT_EQ(Astro().StarsVisible(), 9);
    // Every generator line starts again at its first pack.
    ASSERT_EQ(Astro().upgradesData.size(), 1u);
    EXPECT_EQ(WeatherRecord().current, Weather1);
    EXPECT_EQ(WeatherRecord().generatorGoal, Weather2);
}

TEST_F(AstronomyUpgradesTest, TheProgressGatesLeaveTheBoardWithTheirLogic) {
    // The progress logic sits on a root of its own, so it can be destroyed while the board and the
    // feature stay.
    Start([this](platform::Scene& scene) {
        AstronomyScene()(scene);
        scene.CreateRoot("Progress")->AddComponent<Astronomy::AstronomyProgressLogic>();
    });
    Items::Logic::ItemsFeature& board = Board();
    EXPECT_EQ(board.GenerateItemResultListeners.Size(), 1u);
    EXPECT_EQ(board.MatchResultListeners.Size(), 1u) << "one veto asking its three checks in order";

    // Destroyed at once rather than at the end of a frame, so both listener lists must already be
    // empty on the next line.
    engine->DestroyImmediate(&Get<Astronomy::AstronomyProgressLogic>().GetGameObject());
    EXPECT_TRUE(board.GenerateItemResultListeners.Empty()) << "no veto is asked of a logic that is gone";
    EXPECT_TRUE(board.MatchResultListeners.Empty());
}

} // namespace
