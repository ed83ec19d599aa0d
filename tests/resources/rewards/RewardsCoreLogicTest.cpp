// Pending rewards: one record per kind that gathers every item added, a window asked for once while it is
// queued, a tap that sends every item to its board's chest exactly once, a collection without a record that
// grants nothing, and the records kept across a restart and shown again.
#include "items/ChestBatchesSent.h"
#include "resources/ResourcesTestSupport.h"

#include "resources/rewards/RewardsBuilder.h"
#include "resources/rewards/RewardsCoreLogic.h"
#include "resources/rewards/RewardsFeature.h"
#include "resources/rewards/RewardsViewRefs.h"

#include "items/data/EnumItemType.h"
#include "items/data/ItemsToChestTransaction.h"
#include "support/FakeViews.h"

#include "platform/core/Log.h"

#include <set>
#include <vector>

namespace {

using Items::Data::EnumField;
using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using resourcestest::ResourcesTest;
using Rewards::Data::EnumRewardSource;
using Rewards::Data::RewardsData;

// The screen manager that remembers what was queued.
class QueueingViews : public testsupport::FakeViews {
public:
    // Keeps each request in order, duplicates included, so a window asked for twice shows up as
    // two entries; the set below cannot tell one request from two.
    std::vector<Views::Data::EnumView> queued;
    std::set<Views::Data::EnumView> waiting;
    // Nothing here takes a view out of the waiting set, so once queued a view counts as waiting
    // for as long as this component lives.
    bool IsActiveOrWaiting(Views::Data::EnumView view) const override {
        return IsActive(view) || waiting.count(view) > 0;
    }
    void AddWaiting(Views::Data::EnumView view) override {
        queued.push_back(view);
        waiting.insert(view);
    }
};

// Serves both as the first scene and as the one built on a restart, so a restarted game begins
// with a fresh, empty queue.
void WithRewards(platform::Scene& scene) {
    Rewards::BuildRewards(scene);
    scene.CreateRoot("Views")->AddComponent<QueueingViews>();
}

// Order and repeats are kept: {1, 1, 2} gives three items, two of them equal.
std::vector<ItemTypeAndLevel> Apples(std::vector<int32_t> levels) {
    std::vector<ItemTypeAndLevel> items;
    for (int32_t level : levels)
        items.emplace_back(EnumItemType::Apple, level);
    return items;
}

class RewardsTest : public ResourcesTest {
protected:
    // These look the component up on each call; a reference held across Restart would still point
    // into the old scene.
    Rewards::RewardsCoreLogic& Core() { return Get<Rewards::RewardsCoreLogic>(); }
    Rewards::RewardsFeature& Feature() { return Get<Rewards::RewardsFeature>(); }
    QueueingViews& Screens() { return Get<QueueingViews>(); }
};

TEST_F(RewardsTest, GathersEveryAddOfAKindInOneRecordThatKeepsItsFirstBoardsAndQueuesTheWindowOnce) {
    Start(WithRewards);
    int added = 0;
    auto onAdded = Core().OnRewardsAdded.Subscribe([&](const RewardsData&, float) { ++added; });
    Core().AddItems(EnumRewardSource::DungeonPrize, EnumField::Main, EnumField::Main, Apples({1, 2, 3}));
    // The record already exists with Main, so Bakery is ignored here and only the items are
    // appended, after the first three.
    Core().AddItems(EnumRewardSource::DungeonPrize, EnumField::Bakery, EnumField::Bakery, Apples({4, 5}));
    // An empty list is no add: three calls, but the event count below is two.
    Core().AddItems(EnumRewardSource::DungeonPrize, EnumField::Main, EnumField::Main, {});
    Frames(2);
    ASSERT_EQ(Feature().rewards.size(), 1u);
    EXPECT_EQ(Feature().rewards[0].items, Apples({1, 2, 3, 4, 5}));
    EXPECT_EQ(Feature().rewards[0].field, EnumField::Main);
    EXPECT_EQ(Feature().rewards[0].sourceField, EnumField::Main);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(Screens().queued, std::vector<Views::Data::EnumView>{Views::Data::EnumView::Rewards});
}

TEST_F(RewardsTest, TapSendsEveryPendingItemToTheChestOnceWithAZonePerShownSlot) {
    Start(WithRewards);
    // Six items are more than the window's four slots, and the two boards differ, so the batch
    // shows which one receives the items: Main, the third argument.
    Core().AddItems(EnumRewardSource::Event, EnumField::Bakery, EnumField::Main, Apples({1, 1, 2, 2, 3, 3}));
    Frames(2);
    auto* window = Feature().views[3].Get();
    ASSERT_EQ(window->source, EnumRewardSource::Event);
    ASSERT_EQ(window->items.size(), 4u);
    int collected = 0;
    auto onCollected = Core().OnRewardsCollected.Subscribe([&](const RewardsData&) { ++collected; });
    // Counted before the tap, so the check measures only what the tap sends.
    const size_t batches = chesttest::SentChestBatches(Board()).size();
    window->tapCatcher->onClick.Invoke();
    const auto sent = chesttest::SentChestBatches(Board());
    // Must stop the test on failure, because back() on an empty list is undefined.
    ASSERT_EQ(sent.size(), batches + 1);
    const auto& batch = sent.back();
    EXPECT_EQ(batch.items.size(), 6u);
    EXPECT_EQ(batch.field, EnumField::Main);
    EXPECT_EQ(batch.spawnZones.size(), 4u);
    EXPECT_TRUE(Feature().rewards.empty());
    EXPECT_EQ(collected, 1);

    // A second tap finds no record: an error, and nothing more for the chest.
    platform::LogCapture log;
    // The log capture began after the first tap, so the error found below comes from this one.
    window->tapCatcher->onClick.Invoke();
    EXPECT_EQ(chesttest::SentChestBatches(Board()).size(), batches + 1);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "pending rewards"));
}

TEST_F(RewardsTest, PendingRewardsAreSavedAndShownAgainAfterARestartButNotOnceCollected) {
    Start(WithRewards);
    Core().AddItems(EnumRewardSource::DungeonDailyReward, EnumField::Main, EnumField::Main, Apples({2}));
    Frames(2);
    Restart(60, WithRewards);
    ASSERT_EQ(Feature().rewards.size(), 1u);
    EXPECT_EQ(Feature().rewards[0].items, Apples({2}));
    // The queue is new since the restart, so this entry is a fresh request and not the one made
    // before it.
    EXPECT_EQ(Screens().queued, std::vector<Views::Data::EnumView>{Views::Data::EnumView::Rewards});
    EXPECT_TRUE(Feature().views[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Feature().views[1]->GetGameObject().ActiveSelf());

    // Collects without a tap. The second restart then proves that the removal was saved too;
    // otherwise the record would return and could be collected again.
    Core().CollectRewards(EnumRewardSource::DungeonDailyReward);
    Frames(3);
    Restart(60, WithRewards);
    EXPECT_TRUE(Feature().rewards.empty());
    EXPECT_TRUE(Screens().queued.empty());
}

} // namespace
