// The item's record apart from its view: every spawn gives the view a new record, filed in the board's index
// under the item's saved data; a view taken again from its pool for another item starts from a clean record,
// and whoever still holds the old one reads the old item.
#include "items/BoardTestSupport.h"

#include "items/data/BoardItem.h"

#include <memory>

using namespace boardtest;
using Items::Data::BoardItem;

namespace {

class ItemRecords : public BoardTest {
protected:
    void SetUp() override { Start(SmallSettings(3, 3), {.withPools = true}); }
};

// The run-time state a logic may leave on an item, each set on the first item and looked for on the next;
// leaving the board ends some of it on the old record itself (the drag, the cover, the flight, the cooking).
struct FlagCase {
    const char* name;
    bool BoardItem::*flag;
    bool endsWhenTheItemLeaves;
};
const FlagCase RunTimeFlags[] = {
    {"isOverCover", &BoardItem::isOverCover, true},
    {"isOverCoverPrev", &BoardItem::isOverCoverPrev, true},
    {"isReturning", &BoardItem::isReturning, true},
    {"canGenerate", &BoardItem::canGenerate, false},
    {"movingDisabled", &BoardItem::movingDisabled, true},
    {"needToDestroy", &BoardItem::needToDestroy, false},
    {"mortarAnimatorIsCooking", &BoardItem::mortarAnimatorIsCooking, true},
};

} // namespace

TEST_F(ItemRecords, AViewReusedForAnotherItemCarriesNoneOfTheOldItemsStateAndTheOldRecordStillNamesTheOldItem) {
    const std::shared_ptr<ItemData> caldron = Queue(EnumItemType::Caldron, 1, {0, 0});
    Frames(2);
    ItemRefs* first = ViewAt({0, 0});
    ASSERT_NE(first, nullptr);
    const std::shared_ptr<BoardItem> old = first->record;
    ASSERT_EQ(old->data, caldron);
    ASSERT_NE(old->storedSettings, nullptr) << "the caldron is a generator";
    for (const FlagCase& c : RunTimeFlags)
        if (c.flag != &BoardItem::needToDestroy) // the destruction below sets it (a marked item is not destroyed twice)
            old.get()->*c.flag = true;
    old->cookRecipeSecondsLeft = 30.0f;
    first->gnomesLogicData.cooldownBoostTimeLeft = 12.0f; // what the gnomes drew of the caldron's boost bar

    Items().DestroyItem(first, 0.0f);
    Frame();
    const std::shared_ptr<ItemData> herb = Queue(EnumItemType::Herb, 2, {2, 2});
    Frames(2);
    ItemRefs* second = ViewAt({2, 2});
    ASSERT_EQ(second, first) << "the idle view is used again";

    ASSERT_NE(second->record, old);
    const BoardItem& now = *second->record;
    EXPECT_EQ(now.data, herb);
    ASSERT_NE(now.settings, nullptr);
    EXPECT_EQ(now.settings->type, EnumItemType::Herb);
    EXPECT_EQ(now.storedSettings, nullptr) << "the caldron's generator table stays with the caldron";
    EXPECT_TRUE(now.isShown);
    for (const FlagCase& c : RunTimeFlags)
        EXPECT_FALSE(now.*c.flag) << c.name;
    EXPECT_EQ(now.cookRecipeSecondsLeft, 0.0f);
    EXPECT_EQ(second->gnomesLogicData.cooldownBoostTimeLeft, -1.0f) << "the new item's boost bar is drawn afresh";

    EXPECT_EQ(old->data, caldron) << "a holder of the old record still reads the caldron";
    EXPECT_NE(old->storedSettings, nullptr);
    EXPECT_EQ(old->cookRecipeSecondsLeft, 30.0f);
    for (const FlagCase& c : RunTimeFlags)
        EXPECT_EQ(old.get()->*c.flag, !c.endsWhenTheItemLeaves) << c.name;
}

TEST_F(ItemRecords, TheIndexFindsTheRecordOfEveryLiveItemByItsDataAndForgetsADestroyedOne) {
    const std::shared_ptr<ItemData> apple = Queue(EnumItemType::Apple, 1, {0, 0});
    const std::shared_ptr<ItemData> herb = Queue(EnumItemType::Herb, 1, {1, 0});
    Frames(2);
    ItemRefs* appleView = ViewAt({0, 0});
    ItemRefs* herbView = ViewAt({1, 0});
    ASSERT_NE(appleView, nullptr);
    ASSERT_NE(herbView, nullptr);
    EXPECT_EQ(Items().GetRecord(apple.get()), appleView->record);
    EXPECT_EQ(Items().GetRecord(herb.get()), herbView->record);
    EXPECT_EQ(Items().GetRecord(EnumField::Main, {1, 0}), herbView->record);
    EXPECT_EQ(Items().GetRecord(EnumField::Main, {2, 2}), nullptr) << "an empty cell";
    EXPECT_EQ(Items().GetRecord(nullptr), nullptr);

    const std::shared_ptr<BoardItem> held = appleView->record;
    Items().DestroyItem(appleView, 0.0f);
    EXPECT_EQ(Items().GetRecord(apple.get()), nullptr) << "out of the index at once";
    EXPECT_EQ(Items().GetRecord(EnumField::Main, {0, 0}), nullptr);
    Frame();
    EXPECT_EQ(held->data, apple) << "the record outlives its view";
    EXPECT_EQ(Items().GetRecord(herb.get()), herbView->record) << "the other item is untouched";
}

TEST_F(ItemRecords, AViewReusedForAnotherItemSitsWhereTheNewItemIsAndCountsOneSpawnMore) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frames(2);
    ItemRefs* first = ViewAt({0, 0});
    ASSERT_NE(first, nullptr);
    const std::shared_ptr<BoardItem> old = first->record;
    Items().DestroyItem(first, 0.0f);
    Frame();
    Queue(EnumItemType::Herb, 1, {2, 1});
    Frames(2);
    ItemRefs* second = ViewAt({2, 1});
    ASSERT_EQ(second, first) << "the idle view is used again";

    ASSERT_TRUE(second->record->place);
    EXPECT_EQ(second->record->place->Position(), Common::Vec2Int(2, 1));
    EXPECT_EQ(Items().GetCell(*second->record), Items().GetCell(EnumField::Main, {2, 1}));
    EXPECT_EQ(Items().GetCell(EnumField::Main, {2, 1})->item, second);
    EXPECT_EQ(Items().GetCell(EnumField::Main, {0, 0})->item, nullptr) << "the old cell lets the view go";
    EXPECT_FALSE(old->place) << "the old item is off the board";
    EXPECT_EQ(Items().GetCell(*old), nullptr);
    EXPECT_EQ(second->record->spawnId, old->spawnId + 1)
        << "an effect started for the apple sees that its view shows another item";
}
