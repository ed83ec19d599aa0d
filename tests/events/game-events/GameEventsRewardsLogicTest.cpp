// The star reward ladder, played as the player plays it: stars land, a step is offered through the event's
// pending-reward window only on the event's board and once every star has landed, collecting spends the
// step's stars and the next step (by ascending id) is offered when the window closes; over a table of
// ladders, with a restart in between, and a reward saved before a restart collected before any set-up.
#include "events/game-events/GameEventsTestSupport.h"
#include "items/ChestBatchesSent.h"

#include "items/data/EnumItemType.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace gameeventstest;
using Collectables::EnumCollectable;
using Items::Data::EnumField;

struct LadderCase {
    std::string name;
    std::vector<std::pair<float, int32_t>> steps;
    int32_t stars;
    // Restart after this many collections (-1: never).
    int restartAfter;
    std::vector<float> paid;
    int32_t starsLeft;
    std::optional<float> next;
    bool allCompleted;
};

class LadderTableTest : public GameEventsTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(LadderTableTest, PaysStepsOneWindowAtATimeInIdOrderSpendingEachStepsStars) {
    const LadderCase& c = GetParam();
    ladder = MakeLadder(c.steps);
    StartEvents();
    Event().SetIsActive(true);
    Frame();
    Event().AddPoints(c.stars, std::nullopt);
    int collected = 0;
    // Each window is collected; the next is offered once the closed window's frame has passed.
    for (int guard = 0; guard < 10; ++guard) {
        Frames(2);
        if (!PendingEventReward())
            break;
        EXPECT_EQ(PendingEventReward()->sourceField, EnumField::Bakery);
        EXPECT_EQ(PendingEventReward()->field, EnumField::Main);
        Collect();
        if (++collected == c.restartAfter) {
            RestartEvents();
            Event().SetIsActive(true);
        }
    }
    std::vector<float> paid;
    for (const auto& step : Event().CompletedRewards())
        paid.push_back(step->id);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(Event().Stars(), c.starsLeft);
    EXPECT_EQ(Event().StarsVisible(), c.starsLeft);
    EXPECT_EQ(NextId(), c.next);
    EXPECT_EQ(Event().allRewardsCompleted > 0, c.allCompleted);
    EXPECT_EQ(PendingEventReward(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ladders, LadderTableTest,
    ::testing::Values(
        LadderCase{"ThreeStepsStarsForTwo", {{1, 10}, {2, 20}, {3, 30}}, 35, -1, {1, 2}, 5, 3.0f, false},
        LadderCase{"ExactlyTheLastStep", {{1, 10}}, 10, -1, {1}, 0, std::nullopt, true},
        LadderCase{"FractionalIds", {{0.5f, 3}, {1.5f, 4}}, 6, -1, {0.5f}, 3, 1.5f, false},
        // Authored out of order: the step below the last paid id is never chosen.
        LadderCase{"OutOfOrderStepSkipped", {{1, 5}, {3, 5}, {2, 5}}, 15, -1, {1, 3}, 5, std::nullopt, true},
        LadderCase{"NotEnoughForTheFirst", {{1, 10}, {2, 10}}, 9, -1, {}, 9, 1.0f, false},
        LadderCase{"RestartBetweenSteps", {{1, 10}, {2, 10}, {3, 10}}, 30, 1, {1, 2, 3}, 0, std::nullopt, true}),
    [](const ::testing::TestParamInfo<LadderCase>& info) { return info.param.name; });

TEST_F(GameEventsTest, AStepIsOfferedOnlyOnceEveryFlyingStarHasLanded) {
    ladder = MakeLadder({{1, 10}, {2, 20}});
    StartEvents();
    Event().SetIsActive(true);
    Frame();
    // 35 stars earned, of which pieces carrying 20 land first and 15 later.
    Event().SetStars(35);
    Get<Collectables::CollectablesFeature>().OnCollected.Invoke(EnumCollectable::BakeryStar, 20);
    Frames(2);
    EXPECT_EQ(PendingEventReward(), nullptr);
    // Another event's star piece counts nothing.
    Get<Collectables::CollectablesFeature>().OnCollected.Invoke(EnumCollectable::XmasStar, 15);
    Frames(2);
    EXPECT_EQ(Event().StarsVisible(), 20);
    EXPECT_EQ(PendingEventReward(), nullptr);
    Get<Collectables::CollectablesFeature>().OnCollected.Invoke(EnumCollectable::BakeryStar, 15);
    Frames(2);
    ASSERT_NE(PendingEventReward(), nullptr);
    EXPECT_EQ(PendingEventReward()->items, ladder[0]->rewards);
    // Offering spends nothing: stars go only when the window is collected.
    EXPECT_EQ(Event().Stars(), 35);
}

TEST_F(GameEventsTest, StarsEarnedAwayFromTheEventsBoardAreOfferedWhenItsBoardIsEnteredAgain) {
    ladder = MakeLadder({{1, 10}});
    StartEvents();
    Event().SetIsActive(true);
    Frame();
    Event().SetIsActive(false);
    Frame();
    Event().AddPoints(12, std::nullopt);
    Frames(3);
    EXPECT_EQ(PendingEventReward(), nullptr);
    Event().SetIsActive(true);
    Frames(2);
    ASSERT_NE(PendingEventReward(), nullptr);
    Collect();
    EXPECT_EQ(Event().Stars(), 2);
    // The chest of the main board takes the step's items.
    const auto sent = chesttest::SentChestBatches(Board());
    EXPECT_EQ(sent.empty() ? EnumField::None : sent.back().field, EnumField::Main);
}

TEST_F(GameEventsTest, APendingRewardSavedBeforeARestartBlocksNewOffersUntilCollected) {
    ladder = MakeLadder({{1, 5}, {2, 5}});
    StartEvents();
    Event().SetIsActive(true);
    Frame();
    Event().AddPoints(10, std::nullopt);
    Frames(2);
    ASSERT_NE(PendingEventReward(), nullptr);
    RestartEvents();
    Event().SetIsActive(true);
    Frames(3);
    ASSERT_EQ(Pending().rewards.size(), 1u);
    EXPECT_EQ(Pending().rewards[0].items.size(), 1u);
    Collect();
    Frames(2);
    EXPECT_EQ(Event().given, std::vector<float>{1});
    ASSERT_NE(PendingEventReward(), nullptr);
    EXPECT_EQ(PendingEventReward()->items, ladder[1]->rewards);
}

// A reward offered before the game was closed, collected after the restart before the event's board has
// been shown (so before any set-up): it is paid on the event of its board, once.
class CollectedBeforeSetUpTest : public GameEventsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CollectedBeforeSetUpTest, IsPaidOnTheEventOfItsBoardSpendingItsStarsAndRecordingTheStepOnce) {
    registerLadder = GetParam();
    ladder = MakeLadder({{1, 10}, {2, 20}});
    StartEvents();
    Event().SetIsActive(true);
    Frame();
    Event().AddPoints(15, std::nullopt);
    Frames(2);
    ASSERT_NE(PendingEventReward(), nullptr);
    Event().SetIsActive(false);
    RestartEvents();
    ASSERT_EQ(Rewards().GameEvent(), nullptr);
    Collect();
    EXPECT_EQ(Event().Stars(), 5);
    ASSERT_EQ(Event().CompletedRewards().size(), 1u);
    EXPECT_EQ(Event().CompletedRewards()[0]->id, 1.0f);
    // With its ladder known the next step is picked now, otherwise at the board's next set-up.
    EXPECT_EQ(NextId(), registerLadder ? std::optional(2.0f) : std::nullopt);
    Event().SetIsActive(true);
    Frames(2);
    EXPECT_EQ(NextId(), 2.0f);
    EXPECT_EQ(Event().CompletedRewards().size(), 1u);
    EXPECT_EQ(PendingEventReward(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(LadderKnownOrNot, CollectedBeforeSetUpTest, ::testing::Bool());

TEST_F(GameEventsTest, AStepWithoutItemsIsNeverOfferedAndIsReplacedByTheNextCandidate) {
    ladder = MakeLadder({{1, 10}, {2, 10}});
    StartEvents();
    Event().SetNextReward(
        std::make_shared<GameEvents::Data::EventRewardData>(1.0f, std::vector<Items::Data::ItemTypeAndLevel>{}, 1, 10));
    Event().SetIsActive(true);
    Frame();
    // The empty step counts as none: the first candidate above the last paid id (none) is chosen.
    EXPECT_EQ(NextId(), 1.0f);
    EXPECT_FALSE(Event().NextReward()->rewards.empty());
}

TEST(EventRewardData, OlderSingleItemFormStandsInForAnEmptyItemList) {
    GameEvents::Data::EventRewardData step;
    step.reward = {Items::Data::EnumItemType::Apple, 3};
    EXPECT_EQ(step.Rewards(), std::vector<Items::Data::ItemTypeAndLevel>{step.reward});
    step.reward = {};
    EXPECT_TRUE(step.Rewards().empty());
    EXPECT_FALSE(step.HasRewards());
}

TEST(EventRewardData, AuthoredStepsCostingNoStarsAreRejectedWithAMessage) {
    platform::LogCapture log;
    auto authored = MakeLadder({{1, 10}, {2, 0}, {3, -4}, {4, 5}});
    authored.insert(authored.begin() + 1, nullptr);
    const auto ladder = GameEvents::Data::ValidatedLadder(authored, "TestLadder");
    ASSERT_EQ(ladder.size(), 2u);
    EXPECT_EQ(ladder[0]->id, 1.0f);
    EXPECT_EQ(ladder[1]->id, 4.0f);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "TestLadder: ladder step 2 (id 2) costs 0 stars"));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "costs -4 stars"));
}

} // namespace
