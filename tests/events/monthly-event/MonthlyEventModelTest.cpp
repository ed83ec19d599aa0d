/*
 * Checks the event's rules on a bare data object, without a scene or engine. A helper cuts the
 * authored test event down to the targets given, and the tests then drive the object through its
 * own methods. Points feed two separate counts, the last step reached and the level, which are
 * read back or heard through subscriptions. Subscriptions are made before the points change,
 * because the order and number of the calls is what gets compared.
 */
#include "events/monthly-event/MonthlyEventTestSettings.h"

#include "events/monthly-event/MonthlyEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Event = ::MonthlyEvent::Data::MonthlyEvent;

// Only the targets are replaced. Resizing keeps the authored rewards of the steps that remain, so
// up to five targets still give steps that pay something.
std::shared_ptr<Event> NewEvent(std::vector<int32_t> targets) {
    auto settings = std::make_shared<::MonthlyEvent::Settings::MonthlyEventSettings>(
        monthlytest::Event("e", "01.01.2027", "28.01.2027"));
    settings->Rewards.resize(targets.size());
    for (std::size_t k = 0; k < targets.size(); ++k)
        settings->Rewards[k].TargetReward = targets[k];
    return std::make_shared<Event>(settings);
}

// Both counts spend the points on the targets in turn, but the level starts at step 1. With 25
// points, step 0 takes 10 and the 15 left fall short of 20, so the last step reached is 0; the
// level sets all 25 against that 20 and is 1.
TEST(MonthlyEventModel, ReachesStepsStrictlyInOrderAndCountsLevelsFromStepOne) {
    struct Case {
        std::vector<int32_t> targets;
        int32_t points;
        int32_t lastReached;
        int32_t level;
    };
    const Case cases[] = {
        {{10, 20, 15, 25}, 0, -1, 0}, {{10, 20, 15, 25}, 10, 0, 0}, // exactly the target of step 0
        {{10, 20, 15, 25}, 25, 0, 1}, // step 2 is not reached although 15 points would cover its target
        {{10, 20, 15, 25}, 30, 1, 1}, {{10, 20, 15, 25}, 45, 2, 2}, {{10, 20, 15, 25}, 500, 3, 3},
        {{0, 10, 10, 20}, 20, 2, 2},  {{10, 10, 10, 20}, 20, 1, 2}, // step 0's target is not deducted for the level
    };
    for (const Case& c : cases) {
        auto event = NewEvent(c.targets);
        event->SetProgress(c.points);
        EXPECT_EQ(event->GetLastReachedReward(), c.lastReached) << c.points;
        EXPECT_EQ(event->EventProgressLevel(), c.level) << c.points;
    }
}

TEST(MonthlyEventModel, AnnouncesEachLevelGainedOnceInRisingOrderAndNeverASavedOne) {
    auto event = NewEvent({0, 10, 10, 10});
    std::vector<int32_t> levels;
    auto connection = event->EventReachNewLevel.Subscribe([&levels](int32_t level) { levels.push_back(level); });
    // 25 points cover 10 + 10, so one call tells levels 1 and 2; 30 adds level 3, and the repeated
    // 30 adds none.
    event->SetProgress(25);
    event->SetProgress(30);
    event->SetProgress(30);
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3}));

    auto loaded = NewEvent({0, 10, 10, 10});
    std::vector<int32_t> afterLoad;
    auto second = loaded->EventReachNewLevel.Subscribe([&afterLoad](int32_t level) { afterLoad.push_back(level); });
    // The saved level has to go in before the points, or level 1 would be announced again.
    loaded->SetEventProgressLevel(1);
    loaded->SetProgress(30);
    EXPECT_EQ(afterLoad, (std::vector<int32_t>{2, 3}));
}

TEST(MonthlyEventModel, AWaitingRewardFollowsTheClaimsOfBothRows) {
    auto event = NewEvent({0, 10, 10});
    std::vector<bool> seen;
    auto connection = event->OnExistReward.Subscribe([&seen](bool exists) { seen.push_back(exists); });
    event->UpdateExistReward();
    EXPECT_TRUE(event->ExistReachedReward()); // step 0 costs nothing
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    event->SetNumberRewardReceived(0);
    EXPECT_FALSE(event->ExistReachedReward());
    event->SetProgress(10);
    EXPECT_TRUE(event->ExistReachedReward());
    event->SetNumberRewardReceived(1);
    EXPECT_FALSE(event->ExistReachedReward());

    // The pass opens the pass row from step 1 on: step 0's pass reward is never counted as waiting.
    event->SetIsActiveSeasonPass(true);
    // The mark reads 0 once the pass is active, so step 0 counts as taken and the reached step 1
    // is what waits.
    EXPECT_EQ(event->NumberSeasonPassRewardReceived(), 0);
    EXPECT_TRUE(event->ExistReachedReward());
    event->SetNumberSeasonPassRewardReceived(1);
    EXPECT_FALSE(event->ExistReachedReward());
}

TEST(MonthlyEventModel, AddingPointsByAnEventItemTellsThePointsThenTheUse) {
    auto event = NewEvent({0, 10});
    std::vector<std::string> order;
    auto a =
        event->OnChangedProgress.Subscribe([&order](int32_t p) { order.push_back("progress " + std::to_string(p)); });
    auto b = event->OnEventItemUse.Subscribe([&order](int32_t points, Items::Data::ItemTypeAndLevel item) {
        order.push_back("use " + std::to_string(points) + " at " + std::to_string(item.level));
    });
    // The progress call carries the running total, 7 then 8; the use call carries what this item
    // gave, 7 then 1.
    event->AddProgressByEventItem(Items::Data::ItemTypeAndLevel(Items::Data::EnumItemType::Clover, 3), 7);
    event->AddProgressByEventItem(Items::Data::ItemTypeAndLevel(Items::Data::EnumItemType::Clover, 1), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"progress 7", "use 7 at 3", "progress 8", "use 1 at 1"}));
}

} // namespace
