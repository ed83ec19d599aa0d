// The spawn queue and destructions: the order of passes and events, known levels, spawn counts, a new
// generator's first stock, delayed removals, requests for taken cells, and the pools behind the views.
#include "items/BoardTestSupport.h"

#include "items/data/ItemMetaData.h"
#include "items/data/ItemSpawnData.h"
#include "items/refs/ItemLayer1Refs.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <set>

using namespace boardtest;

namespace {

class SpawnQueue : public BoardTest {
protected:
    void SetUp() override { Start(SmallSettings(3, 3)); }

    std::shared_ptr<Items::Data::ItemMetaData> Meta(EnumItemType type) {
        for (const auto& meta : Items().itemsMetaDatas)
            if (meta->type == type)
                return meta;
        return nullptr;
    }
};

} // namespace

TEST_F(SpawnQueue, AMergeRemovesBothSourcesBeforeItSpawnsTheResultAndTheListChangesOnce) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Queue(EnumItemType::Apple, 1, {1, 0});
    Frame();
    ItemsFeature& items = Items();
    EventRecorder events(items);
    const auto before = items.items;

    items.DestroyItem(ViewAt({0, 0}), 0.0f);
    items.DestroyItem(ViewAt({1, 0}), 0.0f);
    Queue(EnumItemType::Apple, 2, {1, 0}, EnumItemAccessState::Opened, EnumItemSpawnReason::Match);
    EXPECT_EQ(ViewAt({0, 0}), nullptr) << "a queued removal leaves the lookups at once";
    EXPECT_EQ(items.items, before) << "and the item array only at the pass";
    Frame();

    const std::vector<std::string> expected = {"OnBeforeItemDestroyed(1-Apple)",
                                               "OnItemDestroyed(1-Apple)",
                                               "OnBeforeItemDestroyed(1-Apple)",
                                               "OnItemDestroyed(1-Apple)",
                                               "OnBeforeItemSpawned(2-Apple)",
                                               "OnMaxKnownLevelChanged(2)",
                                               "OnItemKnownLevelUpdated(2-Apple, 1, 2)",
                                               "OnAfterItemSpawned(2-Apple)",
                                               "OnItemsListChanged"};
    EXPECT_EQ(events.lines, expected);
    ASSERT_EQ(items.items->size(), 1u);
    EXPECT_EQ(items.GetCell(EnumField::Main, {0, 0})->item, nullptr);
    EXPECT_EQ(items.GetCell(EnumField::Main, {1, 0})->item, ViewAt({1, 0}));
    ASSERT_TRUE(items.lastSpawnedItems);
    EXPECT_EQ(items.lastSpawnedItems->size(), 1u);
}

TEST_F(SpawnQueue, OnlyAnOpenedItemRaisesItsTypesKnownLevelButEveryItemCountsAsSpawned) {
    Queue(EnumItemType::Apple, 3, {0, 0});
    Frame();
    EventRecorder events(Items());
    Queue(EnumItemType::Apple, 4, {1, 0});
    Queue(EnumItemType::Apple, 5, {2, 0}, EnumItemAccessState::Locked);
    Frame();

    const std::vector<std::string> expected = {"OnBeforeItemSpawned(4-Apple)",
                                               "OnMaxKnownLevelChanged(4)",
                                               "OnItemKnownLevelUpdated(4-Apple, 3, 4)",
                                               "OnAfterItemSpawned(4-Apple)",
                                               "OnBeforeItemSpawned(5-Apple)",
                                               "OnAfterItemSpawned(5-Apple)",
                                               "OnItemsListChanged"};
    EXPECT_EQ(events.lines, expected);
    const auto meta = Meta(EnumItemType::Apple);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->maxSpawnedLevel, 4);
    EXPECT_EQ(meta->maxKnownLevel, 4);
    ASSERT_EQ(meta->spawnedTimesByLevels.size(), 3u);
    EXPECT_EQ(meta->spawnedTimesByLevels[2].level, 5);
    EXPECT_EQ(meta->spawnedTimesByLevels[2].times, 1);
    EXPECT_EQ(Items().GetItemMaxKnownLevel(EnumItemType::Apple), 4);
    EXPECT_EQ(Items().GetItemMaxKnownLevel(EnumItemType::Herb), -1) << "a type never seen";
}

TEST_F(SpawnQueue, ItemsPlacedAtGameStartRaiseKnownLevelsWithoutCountingAsSpawned) {
    Queue(EnumItemType::Herb, 2, {0, 0}, EnumItemAccessState::Opened, EnumItemSpawnReason::GameStart);
    Frame();
    const auto meta = Meta(EnumItemType::Herb);
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->maxKnownLevel, 2);
    ASSERT_EQ(meta->spawnedTimesByLevels.size(), 1u);
    EXPECT_EQ(meta->spawnedTimesByLevels[0].times, 0);
}

TEST_F(SpawnQueue, ANewGeneratorGetsItsFirstCooldownGroupAsCreditWhileOneFromTheInventoryKeepsItsStock) {
    const auto merged =
        Queue(EnumItemType::Caldron, 1, {0, 0}, EnumItemAccessState::Opened, EnumItemSpawnReason::Match);
    const auto stored =
        Queue(EnumItemType::Caldron, 1, {1, 0}, EnumItemAccessState::Opened, EnumItemSpawnReason::Storage);
    stored->storedCreditItemsCountLeft = 1;
    stored->storedBalanceItemsCountLeft = 1;
    stored->givenItemsCount = {1, 0, 0};
    Frame();

    EXPECT_EQ(merged->storedCreditItemsCountLeft, 5) << "quantities 3 and 2 of the first cooldown group";
    EXPECT_EQ(merged->storedBalanceItemsCountLeft, 0);
    EXPECT_EQ(merged->givenItemsCount, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(stored->StoredItemsCountLeft(), 2);
    EXPECT_EQ(stored->givenItemsCount, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_NE(ViewAt({0, 0})->record->storedSettings, nullptr);
    EXPECT_EQ(ViewAt({0, 0})->record->settings->id, "caldron");
}

TEST_F(SpawnQueue, ADelayedRemovalLeavesTheArrayAtTheNextPassAndIsReportedAfterTheDelay) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    EventRecorder events(Items());
    Items().DestroyItem(ViewAt({0, 0}), 0.5f);
    EXPECT_EQ(ViewAt({0, 0}), nullptr);
    Frame();
    EXPECT_TRUE(Items().items->empty());
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "OnItemDestroyed(1-Apple)"), 0);
    for (int i = 0; i < 40 && events.lines.back() != "OnItemDestroyed(1-Apple)"; ++i)
        Frame();
    EXPECT_EQ(events.lines.back(), "OnItemDestroyed(1-Apple)");
    EXPECT_GE(engine.GetTime().time, 0.5);
}

TEST_F(SpawnQueue, ARequestForATakenCellGoesToTheNearestFreeCellAndOneForAFullBoardIsRefused) {
    Queue(EnumItemType::Apple, 1, {1, 1});
    Frame();
    log.Clear();
    const auto moved = Queue(EnumItemType::Herb, 1, {1, 1});
    Frame();
    EXPECT_EQ(moved->position, Common::Vec2Int(1, 0)) << "the nearest free cell of (1, 1)";
    EXPECT_EQ(ViewAt({1, 1})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Apple, 1));
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "1-Herb is moved from (1, 1), which holds 1-Apple"));

    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (!ViewAt({x, y}))
                Queue(EnumItemType::Apple, 2, {x, y});
    Frame();
    log.Clear();
    Queue(EnumItemType::Herb, 3, {0, 0});
    Frame();
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "3-Herb is not put on the board Main: its cell (0, 0) holds"));
    EXPECT_TRUE(Items().itemsToSpawn.empty()) << "a refused request does not block the queue";
    const std::vector<std::string> cells = Occupancy();
    EXPECT_EQ(cells.size(), 9u);
    EXPECT_EQ(std::set<std::string>(cells.begin(), cells.end()).size(), cells.size()) << "no two items share a cell";
}

TEST_F(SpawnQueue, RequestsAddedWhileAPassRunsWaitForTheNextPass) {
    auto connection = Items().OnAfterItemSpawned.Subscribe([this](Items::Data::BoardItem& item) {
        if (item.data->typeAndLevel.type == EnumItemType::Apple)
            Queue(EnumItemType::Herb, 1, {2, 2});
    });
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    EXPECT_EQ(Items().items->size(), 1u);
    ASSERT_EQ(Items().itemsToSpawn.size(), 1u);
    Frame();
    EXPECT_EQ(Items().items->size(), 2u);
    EXPECT_NE(ViewAt({2, 2}), nullptr);
}

TEST_F(SpawnQueue, ASecondRemovalOfTheSameViewIsIgnoredWithAWarning) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    ItemRefs* view = ViewAt({0, 0});
    EventRecorder events(Items());
    Items().DestroyItem(view, 0.0f);
    Items().DestroyItem(view, 0.0f);
    Frame();
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "OnItemDestroyed(1-Apple)"), 1);
    EXPECT_TRUE(log.Has(platform::LogLevel::Warning, "already being removed"));
}

namespace {

class PooledViews : public BoardTest {
protected:
    void SetUp() override { Start(SmallSettings(3, 3), {.withPools = true}); }
};

} // namespace

TEST_F(PooledViews, AViewBackFromItsPoolStartsWithEmptyListsAndScaleOne) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frames(2);
    ItemRefs* first = ViewAt({0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsInitialized()) << "the view came from the pool";
    first->toScaleLayer0->GetTransform().localScale = {2, 2};
    Items().DestroyItem(first, 0.0f);
    Frame();
    EXPECT_TRUE(first->toScale.empty());
    EXPECT_EQ(first->layer1Refs, nullptr);
    EXPECT_EQ(first->toScaleLayer0->GetTransform().localScale.x, 1.0f);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    Queue(EnumItemType::Herb, 2, {2, 2});
    Frames(2);
    ItemRefs* second = ViewAt({2, 2});
    EXPECT_EQ(second, first) << "the idle view is used again";
    EXPECT_EQ(second->toScale.size(), 2u);
    EXPECT_EQ(second->itemImage->sprite, "item_herb");
    EXPECT_TRUE(second->GetGameObject().ActiveInHierarchy());
}
