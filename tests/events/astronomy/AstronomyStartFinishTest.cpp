// The astronomy event's run on a real board: once the bakery has finished and the gap has passed the door
// comes and starts the run; only the door this logic queued starts it, once; the run ends by the UTC clock and
// its door, board, stars and offer are cleared, at once or when the player leaves the board.
#include "events/astronomy/AstronomyFeature.h"
#include "events/astronomy/AstronomySaveAndLoadDataLogic.h"
#include "events/astronomy/AstronomyStartAndFinishEventLogic.h"
#include "events/astronomy/AstronomyTasksLogic.h"
#include "events/astronomy/AstronomyUpgradesLogic.h"
#include "events/bakery/BakeryFeature.h"
#include "events/xmas/XmasFeature.h"

#include "events/game-events/GameEventsBuilder.h"
#include "resources/ResourcesTestSupport.h"
#include "resources/rewards/RewardsBuilder.h"
#include "support/FakeViews.h"

#include <gtest/gtest.h>

namespace {

using Astronomy::AstronomyFeature;
using GameEvents::Data::EnumEventState;
using Items::Data::EnumField;
using Items::Data::EnumItemType;

constexpr int64_t Second = 10'000'000LL;

class AstronomyStartFinishTest : public resourcestest::ResourcesTest {
protected:
    int64_t bakeryFinishedSecondsAgo = 3600;

    SceneTweak AstronomyScene() {
        return [this](platform::Scene& scene) {
            scene.CreateRoot("Views")->AddComponent<testsupport::FakeViews>();
            Rewards::BuildRewards(scene);
            auto* bakery = scene.CreateRoot("Bakery")->AddComponent<Bakery::BakeryFeature>();
            bakery->state = Bakery::Data::EnumBakeryState::Finished;
            bakery->eventFinishDate = testsupport::TestStartTicks() - bakeryFinishedSecondsAgo * Second;
            // The test's clock is in December: Christmas is switched off.
            scene.CreateRoot("Xmas")->AddComponent<Xmas::XmasFeature>()->caretaker.isDisabled = true;
            platform::GameObject* root = scene.CreateRoot("Astronomy");
            auto* astronomy = root->AddComponent<AstronomyFeature>();
            astronomy->settings.lastEventDelayInSeconds = 3600;
            astronomy->settings.durationInSeconds = 100;
            astronomy->tasksSettings.maxActiveTasks = 1;
            astronomy->tasksSettings.firstTasks = {
                {{EnumItemType::Weather, 1}, {EnumItemType::Wind, 4}, 3, 0, 0, 0.0f},
                {{EnumItemType::Weather, 1}, {EnumItemType::Wind, 4}, 3, 0, 0, 0.0f}};
            root->AddComponent<Astronomy::AstronomySaveAndLoadDataLogic>();
            root->AddComponent<Astronomy::AstronomyUpgradesLogic>();
            root->AddComponent<Astronomy::AstronomyTasksLogic>();
            root->AddComponent<Astronomy::AstronomyStartAndFinishEventLogic>();
            GameEvents::BuildGameEvents(scene);
        };
    }
    AstronomyFeature& Astro() { return Get<AstronomyFeature>(); }
    int Doors() {
        int count = 0;
        for (Items::Refs::ItemRefs* view : Board().GetItems(EnumField::Main))
            if (view && view->record->data && !view->record->needToDestroy &&
                view->record->data->typeAndLevel.type == EnumItemType::AstronomyDoor)
                ++count;
        return count;
    }
    void PutDoor(Items::Data::EnumItemSpawnReason reason) {
        Items::Refs::CellRefs* cell = Board().GetFreeCell(EnumField::Main);
        ASSERT_NE(cell, nullptr);
        Board().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
            std::make_shared<Items::Data::ItemData>(AstronomyFeature::Door(), EnumField::Main, cell->position,
                                                    Items::Data::EnumItemAccessState::Opened),
            reason, 0.0f));
        Frames(2);
    }
};

TEST_F(AstronomyStartFinishTest, TheGapHoldsTheDoorBack) {
    bakeryFinishedSecondsAgo = 3599;
    Start(AstronomyScene());
    EXPECT_EQ(Astro().EventState(), EnumEventState::None);
    EXPECT_EQ(Doors(), 0);
    Advance(1);
    Frames(3);
    EXPECT_EQ(Astro().EventState(), EnumEventState::InProgress);
    EXPECT_EQ(Doors(), 1);
}

TEST_F(AstronomyStartFinishTest, OnlyTheQueuedDoorStartsTheRunOnceAndTheClockEndsIt) {
    Start(AstronomyScene());
    ASSERT_EQ(Astro().EventState(), EnumEventState::InProgress);
    ASSERT_EQ(Doors(), 1);
    const int64_t start = Astro().EventStartTicks();
    EXPECT_GT(start, 0);
    // Another door (from the inventory) neither restarts the clock nor places a third.
    Advance(30);
    PutDoor(Items::Data::EnumItemSpawnReason::Storage);
    EXPECT_EQ(Astro().EventStartTicks(), start);
    EXPECT_NEAR(Astro().EventTimeLeftInSeconds(), 70.0f, 1.0f);
    // The stars of a run and its offer go with its finish; the counters stay.
    Astro().AddPoints(4, std::nullopt);
    Advance(71);
    Frames(3);
    EXPECT_EQ(Astro().EventState(), EnumEventState::Completed);
    EXPECT_GT(Astro().EventFinishDate(), start);
    EXPECT_EQ(Doors(), 0);
    EXPECT_EQ(Astro().Stars(), 0);
    EXPECT_TRUE(Astro().tasksInProgress.empty());
    EXPECT_EQ(Astro().generatedTasksCount, 1);
    // A door that turns up later does not revive it.
    PutDoor(Items::Data::EnumItemSpawnReason::Storage);
    EXPECT_EQ(Astro().EventState(), EnumEventState::Completed);
}

TEST_F(AstronomyStartFinishTest, AFinishOnTheAstronomyBoardIsClearedWhenThePlayerLeaves) {
    Start(AstronomyScene());
    ASSERT_EQ(Astro().EventState(), EnumEventState::InProgress);
    Board().ChangeField(EnumField::Astronomy);
    Frames(2);
    const size_t onBoard = Board().GetItems(EnumField::Astronomy).size();
    Advance(101);
    Frames(2);
    EXPECT_EQ(Astro().EventState(), EnumEventState::Completed);
    EXPECT_EQ(Doors(), 1);
    EXPECT_EQ(Board().GetItems(EnumField::Astronomy).size(), onBoard);
    Board().ChangeField(EnumField::Main);
    Frames(3);
    EXPECT_EQ(Doors(), 0);
    EXPECT_TRUE(Board().GetItems(EnumField::Astronomy).empty());
    // A restart finds it finished and clean.
    Restart(5, AstronomyScene());
    EXPECT_EQ(Astro().EventState(), EnumEventState::Completed);
    EXPECT_EQ(Doors(), 0);
}

} // namespace
