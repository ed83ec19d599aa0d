// The alchemy in the whole game, run headless on the packaged scene with stages of the test's own: its
// start by the rule and its door, crafting (what counts as available, the check at the click, the payment
// from the task), the stage's end with its reward paid once and the machine torn down, the daily special,
// and the record across a restart, also in the middle of a teardown.
#include "events/alchemy/AlchemyEventLogic.h"
#include "mini-games/alchemy/AlchemyFeature.h"
#include "mini-games/alchemy/AlchemyInternalFeature.h"
#include "mini-games/alchemy/AlchemyTasksDataLogic.h"
#include "mini-games/alchemy/AlchemyTasksLogic.h"
#include "mini-games/alchemy/views/AlchemyPipesView.h"
#include "mini-games/alchemy/views/AlchemyRewardViewLogic.h"
#include "mini-games/alchemy/views/AlchemyTasksViewLogic.h"

#include "common/RandomHelper.h"
#include "core/save/SaveAndLoadDataFeature.h"
#include "core/time/TimeFeature.h"
#include "items/data/ItemSpawnData.h"
#include "items/logic/ItemsFeature.h"
#include "items/refs/CellRefs.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "views/ViewsFeature.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Image.h"

#include "support/GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Alchemy::AlchemyFeature;
using Alchemy::AlchemyInternalFeature;
using Alchemy::Data::EnumAlchemyObstacleType;
using Alchemy::Data::EnumAlchemyRoadType;
using Items::Data::EnumField;
using Items::Data::EnumItemAccessState;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Obstacle = EnumAlchemyObstacleType;

const ItemTypeAndLevel Apple1{EnumItemType::Apple, 1};
const ItemTypeAndLevel Apple2{EnumItemType::Apple, 2};
const ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};
const ItemTypeAndLevel Elixir3{EnumItemType::Elixir, 3};
const ItemTypeAndLevel Broom3{EnumItemType::Broom, 3};
const ItemTypeAndLevel Herb3{EnumItemType::Herb, 3};

Alchemy::Settings::AlchemyTaskSettings Task(EnumAlchemyRoadType road, std::vector<ItemTypeAndLevel> items,
                                            std::vector<Obstacle> obstacles, float chance = 0) {
    Alchemy::Settings::AlchemyTaskSettings task;
    task.roadType = road;
    task.taskItems = std::move(items);
    task.obstacles = std::move(obstacles);
    task.steps = static_cast<int32_t>(task.obstacles.size());
    task.rewardExp = 5;
    task.rewardCoins = 20;
    task.dailyRewardChance = chance;
    return task;
}

// Two stages of six tasks (two per road): each ends once two obstacles are in the machine.
Alchemy::Settings::AlchemySettings TestSettings(const Alchemy::Settings::AlchemySettings& packaged) {
    using R = EnumAlchemyRoadType;
    Alchemy::Settings::AlchemySettings s = packaged;
    s.parts.clear();
    Alchemy::Settings::AlchemyPartSettings one;
    one.id = "one";
    one.alchemyTaskSettings = {Task(R::Easy, {Apple1}, {Obstacle::Candle}),
                               Task(R::Easy, {Apple1}, {Obstacle::Bulb}),
                               Task(R::Medium, {Apple1, Apple1}, {Obstacle::Fan}),
                               Task(R::Medium, {Herb1}, {Obstacle::Fan}),
                               Task(R::Hard, {Apple2, Herb1}, {Obstacle::Volt, Obstacle::Crystal}, 1.0f),
                               Task(R::Hard, {Herb1}, {Obstacle::Volt, Obstacle::Crystal})};
    one.rewards = {Elixir3};
    Alchemy::Settings::AlchemyPartSettings two = one;
    two.id = "two";
    two.rewards = {Elixir3, Broom3};
    s.parts = {one, two};
    s.dailyRewards = {Herb3};
    s.completeTasksAnyway = false;
    return s;
}

class AlchemyRun : public testsupport::GameRun {
public:
    AlchemyRun(const std::string& data, const std::string& cloud, int64_t start) : GameRun(data, cloud, start) {
        Helpers::RandomHelper::SetSource(&random);
    }
    ~AlchemyRun() { Helpers::RandomHelper::SetSource(nullptr); }

    bool Ready() const {
        auto* save = Find<SaveAndLoadData::SaveAndLoadDataFeature>();
        auto* internal = Find<AlchemyInternalFeature>();
        return save && save->dataLoaded && Find<Alchemy::Logic::AlchemyTasksLogic>() && internal && internal->Tasks();
    }
    AlchemyInternalFeature& Internal() const { return *Find<AlchemyInternalFeature>(); }
    AlchemyFeature& Feature() const { return *Find<AlchemyFeature>(); }
    Alchemy::Logic::AlchemyTasksLogic& Tasks() const { return *Find<Alchemy::Logic::AlchemyTasksLogic>(); }
    Alchemy::Views::AlchemyPipesView& Pipes() const { return *Find<Alchemy::Views::AlchemyPipesView>(); }
    Items::Logic::ItemsFeature& Items() const { return *Find<Items::Logic::ItemsFeature>(); }

    // Puts the test's stages in place of the packaged ones, at the first stage's start, on an emptied board.
    void UseTestStages() {
        AlchemyInternalFeature& a = Internal();
        a.settings = TestSettings(a.settings);
        a.currentAlchemyEventPart = &a.settings.parts[0];
        a.currentAlchemyStagePart = 0;
        a.obstaclesInstalled.clear();
        for (Items::Refs::ItemRefs* item : std::vector<Items::Refs::ItemRefs*>(Items().GetItems(EnumField::Main)))
            Items().DestroyItem(item, 0);
        Wait(0.1);
    }
    void Wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            Frame();
    }
    void Spawn(ItemTypeAndLevel item, EnumItemAccessState state = EnumItemAccessState::Opened) {
        Items::Refs::CellRefs* cell = Items().GetFreeCell(EnumField::Main);
        ASSERT_NE(cell, nullptr);
        Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
            std::make_shared<Items::Data::ItemData>(item, EnumField::Main, cell->position, state),
            Items::Data::EnumItemSpawnReason::DebugConsole, 0.0f));
        Wait(0.1);
    }
    size_t OnBoard(ItemTypeAndLevel item) const {
        const auto* views = Items().GetItems(EnumField::Main, item, EnumItemAccessState::Opened);
        return views ? views->size() : 0;
    }
    size_t InChest(ItemTypeAndLevel item) const {
        const auto& chest = *Items().itemsInChests;
        return static_cast<size_t>(std::count_if(chest.begin(), chest.end(), [item](const auto& c) {
            return c.item == item && c.field == EnumField::Main;
        }));
    }
    bool Craftable(size_t road) const {
        const auto* available = Internal().AvailableTasks();
        const auto* tasks = Internal().Tasks();
        return available && tasks &&
               std::find(available->begin(), available->end(), (*tasks)[road]) != available->end();
    }

    platform::Random random{7};
};

class AlchemyGame : public ::testing::Test {
protected:
    std::string Dir(const char* name) const { return (folder.Path() / name).string(); }
    TempFolder folder;
    platform::LogCapture log;
    const int64_t start = platform::DateToTicks(2026, 12, 26, 8, 0, 0);
};

TEST_F(AlchemyGame, StartsByItsRuleAndItsDoorOpensTheBlueprintUntilItEnds) {
    AlchemyRun run(Dir("data"), Dir("cloud"), start);
    // Before the save has loaded nobody answers the questions about the tasks.
    ASSERT_TRUE(run.RunUntil([&] { return run.Find<AlchemyInternalFeature>() != nullptr; }, 60));
    auto* save = run.Find<SaveAndLoadData::SaveAndLoadDataFeature>();
    ASSERT_TRUE(save && !save->dataLoaded);
    EXPECT_EQ(run.Internal().Tasks(), nullptr);
    EXPECT_EQ(run.Internal().TaskItems(), nullptr);
    EXPECT_EQ(run.Internal().AvailableTasks(), nullptr);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    ASSERT_TRUE(run.Internal().settingsValid);
    auto* logic = run.Find<Alchemy::Events::AlchemyEventLogic>();
    ASSERT_NE(logic, nullptr);
    run.Wait(0.2);
    EXPECT_FALSE(run.Feature().isEventActive);
    EXPECT_FALSE(logic->door->ActiveSelf());

    run.Find<Experience::ExperienceFeature>()->playerLevel = logic->settings.startLevel;
    run.Wait(0.1);
    ASSERT_TRUE(run.Feature().isEventActive);
    const int64_t now = run.Find<Time::TimeFeature>()->nowUtc;
    EXPECT_GT(run.Feature().EventEndTime,
              now + (logic->settings.durationDays * platform::TicksPerDay) - platform::TicksPerSecond);
    EXPECT_TRUE(logic->door->ActiveSelf());
    logic->OpenBlueprint();
    run.Wait(0.5);
    auto& views = *run.Find<Views::ViewsFeature>();
    EXPECT_TRUE(views.IsActive(Views::Data::EnumView::Alchemy));

    // At its end the blueprint closes, the door goes, and the rule waits for the pause.
    run.Feature().EventEndTime = run.Find<Time::TimeFeature>()->nowUtc;
    run.Wait(0.5);
    EXPECT_FALSE(run.Feature().isEventActive);
    EXPECT_FALSE(views.IsActive(Views::Data::EnumView::Alchemy));
    EXPECT_FALSE(logic->door->ActiveSelf());
}

TEST_F(AlchemyGame, ATaskIsCraftableOnlyWithDistinctOpenedItemsOnTheMainBoard) {
    AlchemyRun run(Dir("data"), Dir("cloud"), start);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    run.UseTestStages();
    struct Case {
        const char* name;
        std::vector<std::pair<ItemTypeAndLevel, EnumItemAccessState>> board;
        bool easy, medium;
    };
    const auto O = EnumItemAccessState::Opened;
    const Case cases[] = {
        {"nothing", {}, false, false},
        {"one apple counts for both tasks but only once in the doubled ask", {{Apple1, O}}, true, false},
        {"two apples", {{Apple1, O}, {Apple1, O}}, true, true},
        {"a locked and a closed apple never count",
         {{Apple1, EnumItemAccessState::Locked}, {Apple1, EnumItemAccessState::Closed}},
         false,
         false},
        {"another level does not count", {{Apple2, O}}, false, false},
    };
    for (const Case& c : cases) {
        run.UseTestStages();
        for (const auto& [item, state] : c.board)
            run.Spawn(item, state);
        run.Find<Alchemy::Logic::AlchemyTasksDataLogic>()->ReloadTaskItems();
        EXPECT_EQ(run.Craftable(0), c.easy) << c.name;
        EXPECT_EQ(run.Craftable(1), c.medium) << c.name;
    }
}

TEST_F(AlchemyGame, CraftingChecksTheBoardAtTheClickAndPaysFromTheTaskItself) {
    AlchemyRun run(Dir("data"), Dir("cloud"), start);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    run.UseTestStages();
    run.Spawn(Apple1);
    run.Spawn(Apple1);
    ASSERT_TRUE(run.Craftable(1));
    auto& shop = *run.Find<Shop::Logic::ShopFeature>();
    auto& exp = *run.Find<Experience::ExperienceFeature>();
    const int32_t coins = shop.money;
    const int32_t experience = exp.experience;

    // One apple leaves the board after the holders were drawn: the click finds the task no longer craftable.
    run.Items().DestroyItem(run.Items().GetItems(EnumField::Main, Apple1, EnumItemAccessState::Opened)->front(), 0);
    EXPECT_FALSE(run.Tasks().CraftButtonClicked(1));
    run.Wait(0.1);
    EXPECT_EQ(run.Internal().currentAlchemyStagePart, 0);
    EXPECT_EQ(shop.money, coins);

    // With two apples again, and no holder showing the task, the craft pays from the task and takes both.
    run.Spawn(Apple1);
    for (const auto& holder : run.Internal().blueprintRefs->tasksHoldersRefs)
        holder->task = nullptr;
    EXPECT_TRUE(run.Tasks().CraftButtonClicked(1));
    run.Wait(0.2);
    EXPECT_EQ(run.OnBoard(Apple1), 0u);
    EXPECT_EQ(shop.money, coins + 20);
    EXPECT_EQ(exp.experience, experience + 5);
    EXPECT_EQ(run.Internal().currentAlchemyStagePart, 1);
    EXPECT_EQ(run.Internal().obstaclesInstalled, (std::vector<Obstacle>{Obstacle::Fan}));
    EXPECT_EQ(run.Pipes().ObstaclesInstalled().size(), 1u);
}

TEST_F(AlchemyGame, AStageEndsOnceItsRewardIsPaidAndTheMachineComesBackEmptyWithTheHoldersAfterTheDoor) {
    AlchemyRun run(Dir("data"), Dir("cloud"), start);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    run.UseTestStages();
    AlchemyInternalFeature& a = run.Internal();
    int pipesDestroyed = 0;
    int rewardsGained = 0;
    framework::Connection c1 = a.AllPipesDestroyed.Subscribe([&] { ++pipesDestroyed; });
    framework::Connection c2 = a.RewardGained.Subscribe([&] { ++rewardsGained; });

    // The easy task installs one obstacle; the hard one two more: the stage of six tasks ends at two.
    run.Spawn(Apple1);
    ASSERT_TRUE(run.Tasks().CraftButtonClicked(0));
    run.Wait(0.1);
    ASSERT_EQ(a.currentAlchemyEventPart->id, "one");
    run.Spawn(Apple2);
    run.Spawn(Herb1);
    const size_t dailyBefore = run.InChest(a.dailyReward);
    ASSERT_TRUE(run.Tasks().CraftButtonClicked(2));
    // The reward is in the chest and the stage moved on in the same frame; the finished stage's obstacles
    // belong to no stage.
    run.Frame();
    EXPECT_EQ(run.InChest(Elixir3), 1u);
    EXPECT_EQ(a.currentAlchemyEventPart->id, "two");
    EXPECT_EQ(a.currentAlchemyStagePart, 0);
    EXPECT_TRUE(a.obstaclesInstalled.empty());
    // A task that ends its stage never wins the daily special, even at a chance of 1.
    EXPECT_EQ(run.InChest(a.dailyReward), dailyBefore);
    for (const auto& holder : a.blueprintRefs->tasksHoldersRefs)
        EXPECT_FALSE(holder->GetGameObject().ActiveSelf());

    run.Wait(12);
    EXPECT_EQ(pipesDestroyed, 1);
    EXPECT_EQ(rewardsGained, 1);
    EXPECT_EQ(run.InChest(Elixir3), 1u);
    EXPECT_TRUE(run.Pipes().ObstaclesInstalled().empty());
    EXPECT_EQ(run.Pipes().Cursor().pipe, 0);
    EXPECT_EQ(run.Pipes().Cursor().slot, 0);
    for (const auto& holder : a.blueprintRefs->tasksHoldersRefs)
        EXPECT_TRUE(holder->GetGameObject().ActiveSelf());
    // Every pipe is back in place; those that flew are dimmed until an obstacle lights them.
    const auto& pipes = a.blueprintRefs->machineRefs->pipesRefs;
    for (size_t i = 0; i < pipes.size(); ++i) {
        EXPECT_EQ(pipes[i]->GetGameObject().GetTransform().localPosition, pipes[i]->startLocalPosition) << i;
        EXPECT_FLOAT_EQ(pipes[i]->pipeImage->color.a, i == 0 ? 1.0f : a.settings.pipeDisabledAlpha) << i;
    }

    // After the last stage the first comes again.
    run.Spawn(Apple2);
    run.Spawn(Herb1);
    ASSERT_TRUE(run.Tasks().CraftButtonClicked(2));
    run.Frame();
    EXPECT_EQ(a.currentAlchemyEventPart->id, "one");
    EXPECT_EQ(run.InChest(Elixir3), 2u);
    EXPECT_EQ(run.InChest(Broom3), 1u);
    run.Wait(12);
    EXPECT_EQ(pipesDestroyed, 2);
}

TEST_F(AlchemyGame, TheDailySpecialIsDrawnWhileTheEventRunsWonAtTheTaskChanceAndDrawnAgainAtMidnight) {
    AlchemyRun run(Dir("data"), Dir("cloud"), start);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    run.UseTestStages();
    AlchemyInternalFeature& a = run.Internal();
    // Nothing is drawn for an event that does not run; its first frame draws the first special.
    EXPECT_EQ(a.dailyReward.type, EnumItemType::None);
    run.Find<Experience::ExperienceFeature>()->playerLevel = 3;
    run.Wait(0.1);
    ASSERT_TRUE(run.Feature().isEventActive);
    ASSERT_EQ(a.dailyReward, Herb3);
    const int64_t midnight = platform::DateToTicks(2026, 12, 27, 0, 0, 0);
    EXPECT_GE(a.DailyRewardRefreshDate, midnight + platform::TicksPerMillisecond);
    EXPECT_LT(a.DailyRewardRefreshDate, midnight + 2 * platform::TicksPerMillisecond);

    // The hard task's chance is 1: crafted at step 0, the step is 1 at the roll, so the special is won.
    a.settings.parts[0].alchemyTaskSettings[4].obstacles = {Obstacle::Volt};
    a.dailyReward = Apple2;
    run.Spawn(Apple2);
    run.Spawn(Herb1);
    int drawn = 0;
    framework::Connection c = a.DailyRewardChanged.Subscribe([&](ItemTypeAndLevel) { ++drawn; });
    ASSERT_TRUE(run.Tasks().CraftButtonClicked(2));
    run.Wait(0.1);
    EXPECT_EQ(run.InChest(Apple2), 1u);
    EXPECT_EQ(a.dailyReward, Herb3);
    EXPECT_EQ(drawn, 1);

    // A refresh date that has passed draws again in the next frame, paying nothing.
    a.DailyRewardRefreshDate = run.Find<Time::TimeFeature>()->nowUtc;
    run.Frame();
    EXPECT_EQ(drawn, 2);
    EXPECT_GT(a.DailyRewardRefreshDate, run.Find<Time::TimeFeature>()->nowUtc);
    EXPECT_EQ(run.InChest(Herb3), 0u);
}

TEST_F(AlchemyGame, ARestartKeepsTheStageItsObstaclesTheDailySpecialAndTheRun) {
    int64_t end = 0;
    ItemTypeAndLevel daily;
    {
        AlchemyRun run(Dir("data"), Dir("cloud"), start);
        ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
        // The packaged first stage: its easy task asks for an apple of level 1 and installs a candle.
        run.Find<Experience::ExperienceFeature>()->playerLevel = 3;
        run.Wait(0.1);
        ASSERT_TRUE(run.Feature().isEventActive);
        end = run.Feature().EventEndTime;
        run.Spawn(Apple1);
        ASSERT_TRUE(run.Tasks().CraftButtonClicked(0));
        run.Wait(0.1);
        ASSERT_EQ(run.Internal().currentAlchemyStagePart, 1);
        daily = run.Internal().dailyReward;
    }
    AlchemyRun run(Dir("data"), Dir("cloud"), start + platform::TicksPerMinute);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    run.Wait(0.1);
    AlchemyInternalFeature& a = run.Internal();
    EXPECT_EQ(a.currentAlchemyEventPart, &a.settings.parts[0]);
    EXPECT_EQ(a.currentAlchemyStagePart, 1);
    // The obstacle is rebuilt in the machine without being recorded twice.
    EXPECT_EQ(a.obstaclesInstalled, (std::vector<Obstacle>{Obstacle::Candle}));
    EXPECT_EQ(run.Pipes().ObstaclesInstalled().size(), 1u);
    EXPECT_EQ(a.dailyReward, daily);
    EXPECT_TRUE(run.Feature().isEventActive);
    EXPECT_EQ(run.Feature().EventEndTime, end);
}

TEST_F(AlchemyGame, AGameStoppedDuringTheTeardownKeepsTheStageRewardAndStartsTheNextStageEmpty) {
    {
        AlchemyRun run(Dir("data"), Dir("cloud"), start);
        ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
        run.Find<Experience::ExperienceFeature>()->playerLevel = 3;
        run.Wait(0.1);
        run.UseTestStages();
        run.Spawn(Apple2);
        run.Spawn(Herb1);
        ASSERT_TRUE(run.Tasks().CraftButtonClicked(2));
        // Stopped in the frame of the craft, before the teardown has begun.
    }
    AlchemyRun run(Dir("data"), Dir("cloud"), start + platform::TicksPerMinute);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    run.Wait(0.5);
    // The test's stages are not in the packaged settings: the saved id "two" continues in the first part.
    AlchemyInternalFeature& a = run.Internal();
    EXPECT_EQ(a.currentAlchemyEventPart, &a.settings.parts[0]);
    EXPECT_EQ(a.currentAlchemyStagePart, 0);
    EXPECT_TRUE(a.obstaclesInstalled.empty());
    EXPECT_TRUE(run.Pipes().ObstaclesInstalled().empty());
    EXPECT_EQ(run.InChest(Elixir3), 1u);
}

} // namespace

namespace {

TEST_F(AlchemyGame, ALoadMendsAStepOutsideThePartAndDropsObstaclesTheGameDoesNotKnow) {
    {
        AlchemyRun run(Dir("data"), Dir("cloud"), start);
        ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
        AlchemyInternalFeature& a = run.Internal();
        a.currentAlchemyStagePart = 99;
        a.obstaclesInstalled = {Obstacle::Candle, static_cast<Obstacle>(42), Obstacle::Volt};
    }
    AlchemyRun run(Dir("data"), Dir("cloud"), start + platform::TicksPerMinute);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    AlchemyInternalFeature& a = run.Internal();
    EXPECT_EQ(a.currentAlchemyStagePart, static_cast<int32_t>(a.currentAlchemyEventPart->alchemyTaskSettings.size()));
    EXPECT_EQ(a.obstaclesInstalled, (std::vector<Obstacle>{Obstacle::Candle, Obstacle::Volt}));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "the saved obstacle 42 is not one the game knows"));
    // Every road still shows a task of the part: its last one.
    const auto* tasks = a.Tasks();
    ASSERT_NE(tasks, nullptr);
    run.Find<Alchemy::Logic::AlchemyTasksDataLogic>()->ReloadTaskItems();
    for (size_t r = 0; r < 3; ++r)
        ASSERT_NE((*tasks)[r], nullptr) << r;
}

} // namespace

namespace {

TEST_F(AlchemyGame, TheArrowsFollowTheHardestCraftableTaskAndTheGrandPrizeExplainsNoSingleItem) {
    AlchemyRun run(Dir("data"), Dir("cloud"), start);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ready(); }, 600));
    run.UseTestStages();
    auto& view = *run.Find<Alchemy::Views::AlchemyTasksViewLogic>();
    auto redraw = [&] {
        run.Find<Alchemy::Logic::AlchemyTasksDataLogic>()->ReloadTaskItems();
        return view.ShownArrows().size();
    };
    EXPECT_EQ(redraw(), 0u);
    run.Spawn(Apple1);
    EXPECT_EQ(redraw(), 1u);
    // With the hard task craftable too, its two pieces decide.
    run.Spawn(Apple2);
    run.Spawn(Herb1);
    EXPECT_EQ(redraw(), 2u);
    // Arrows sit only on free slots: after the easy craft the first slot holds its candle.
    ASSERT_TRUE(run.Tasks().CraftButtonClicked(0));
    run.Wait(0.1);
    const auto& firstPipe = *run.Internal().blueprintRefs->machineRefs->pipesRefs[0];
    const auto arrows = view.ShownArrows();
    ASSERT_FALSE(arrows.empty());
    for (platform::GameObject* arrow : arrows)
        EXPECT_NE(arrow->Parent(), firstPipe.pipeParts[0].Get());
    EXPECT_EQ(arrows.front()->Parent(), firstPipe.pipeParts[1].Get());

    // The second stage pays two items: its picture is the grand prize, and it explains no single item.
    auto& reward = *run.Find<Alchemy::Views::AlchemyRewardViewLogic>();
    EXPECT_EQ(reward.CurrentReward(), Elixir3);
    ASSERT_TRUE(run.Tasks().CraftButtonClicked(2));
    run.Wait(12);
    EXPECT_EQ(run.Internal().currentAlchemyEventPart->id, "two");
    EXPECT_EQ(reward.CurrentReward().type, EnumItemType::None);
    EXPECT_EQ(run.Internal().blueprintRefs->progressBarRefs->stageRewardRefs->rewardImage->sprite,
              run.Internal().settings.alchemyGrandPrizeSprite);
}

} // namespace
