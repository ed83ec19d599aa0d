// The board's typed hand-overs: every release is a drop request judged once by the match logic's update,
// and every selection change is handed to its readers once, as it happens.
#include "items/MatchTestSupport.h"
#include "items/logic/BoardFeaturesTestSupport.h"

#include "items/logic/ItemsMovementLogic.h"
#include "items/refs/CellRefs.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace boardtest;

namespace {

// The player picks the item of a cell up and lets go of it over another cell, within one input phase, through
// the movement logic as the cell's drag reports reach it.
void ReleaseOver(platform::Engine& engine, Common::Vec2Int from, Common::Vec2Int over) {
    // Both objects are dereferenced without a check, so the fixture must have started the board
    // before calling this.
    auto& movement = *engine.FindObjectOfType<Items::Logic::ItemsMovementLogic>(true);
    auto& items = *engine.FindObjectOfType<Items::Logic::ItemsFeature>(true);
    movement.CellBeginDrag(items.GetCell(EnumField::Main, from));
    ItemRefs* carried = items.draggingItem;
    // In a helper a failing ASSERT leaves only the helper. The calling test goes on, without the
    // drop, and its own checks then fail as well.
    ASSERT_NE(carried, nullptr) << "picked up at " << from.x << "," << from.y;
    MergeTest::PutAt(*carried, items.GetCellPosition(EnumField::Main, over));
    // The end of the drag is reported to the cell where it began, as the begin was. The target is
    // not passed along: it can only come from where PutAt left the carried item.
    movement.CellEndDrag(items.GetCell(EnumField::Main, from));
}

class BoardRequests : public MergeTest {
protected:

    void Release(Common::Vec2Int from, Common::Vec2Int over) { ReleaseOver(engine, from, over); }

    // Counts the results made whole for the record (a new matchResult per judged drop).
    struct Judged {
        std::vector<Items::Logic::ItemsFeature::MatchResultPtr> results;
        // Records at most one result per call, and only if it differs from the last one seen.
        // Holding the shared pointers keeps the old results alive, so a new one can't reuse an old
        // address and be missed. Call it after each stretch of frames that may judge a drop.
        void See(const ItemsFeature& items) {
            if (items.matchResult && (results.empty() || results.back() != items.matchResult))
                results.push_back(items.matchResult);
        }
    };
};

// The whole board with its features, the selection among them: taps through the cells' tap catchers.
class TapsAndDrops : public BoardFeaturesTest {
protected:
    void SetUp() override { StartFeatures(SmallSettings(7, 9)); }
    void Release(Common::Vec2Int from, Common::Vec2Int over) { ReleaseOver(engine, from, over); }
    std::vector<Items::Logic::CellSelection> seen;
    framework::Connection reader;
    // Changes made before this call are not collected. Tests therefore choose the moment from
    // which they count by when they call it.
    void Read() {
        reader = Items().OnCellSelectionChanged.Subscribe(
            [this](const Items::Logic::CellSelection& change) { seen.push_back(change); });
    }
};

} // namespace

TEST_F(BoardRequests, TheSameItemDroppedTwiceInARowIsJudgedOncePerRelease) {
    struct Case {
        const char* name;
        Common::Vec2Int second;
        // One entry of the board listing that must be present after the second drop. Dropping the
        // level 1 apple on its level 1 twin at (6, 8) must leave a level 2 apple there.
        std::string expected;
    };
    const Case cases[] = {
        {"onto an empty cell again", {2, 2}, "2,2:Apple-1:1"},
        {"back onto the cell it came from", {0, 0}, "0,0:Apple-1:1"},
        {"onto its twin", {6, 8}, "6,8:Apple-2:1"},
    };
    StartMerge();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
        Queue(EnumItemType::Apple, 1, {6, 8});
        Frames(2);
        Judged judged;
        // The first drop is the same in every row and moves the apple to (4, 6). The second
        // release starts from there, which is why the position is asserted before it.
        Release({0, 0}, {4, 6});
        Frames(3);
        judged.See(Items());
        ASSERT_EQ(apple->position, Common::Vec2Int(4, 6));
        Release({4, 6}, c.second);
        Frame();
        judged.See(Items());
        Frames(3);
        // The second release was already seen after one frame. Another judgement of the same drop
        // during these three frames would appear as a third result.
        judged.See(Items());
        EXPECT_EQ(judged.results.size(), 2u) << "each release judged, and only once";
        EXPECT_TRUE(Items().dropRequests.empty());
        std::vector<std::string> board = Board();
        EXPECT_NE(std::find(board.begin(), board.end(), c.expected), board.end());
    }
}

TEST_F(BoardRequests, ADropOntoEachKindOfTargetIsCarriedOutOnce) {
    struct Case {
        const char* name;
        Common::Vec2Int over;
        // The board after the drop: the dropped apple starts at 0,0; a twin lies at 3,3, a herb at 5,5.
        std::vector<std::string> board;
    };
    const Case cases[] = {
        {"an empty cell", {1, 1}, {"1,1:Apple-1:1", "3,3:Apple-1:1", "5,5:Herb-1:1"}},
        {"its twin", {3, 3}, {"3,3:Apple-2:1", "5,5:Herb-1:1"}},
        {"its own cell", {0, 0}, {"0,0:Apple-1:1", "3,3:Apple-1:1", "5,5:Herb-1:1"}},
    };
    StartMerge();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearBoard();
        Queue(EnumItemType::Apple, 1, {0, 0});
        Queue(EnumItemType::Apple, 1, {3, 3});
        Queue(EnumItemType::Herb, 1, {5, 5});
        Frames(2);
        int checked = 0;
        auto report = Items().OnMatchResultChecked.Subscribe([&](const auto&) { ++checked; });
        Release({0, 0}, c.over);
        // No frame has run since the release, so the request must still be waiting. Movement logic
        // only queues it, and the rule decides later.
        ASSERT_EQ(Items().dropRequests.size(), 1u) << "queued, not judged at the release";
        Frames(4);
        EXPECT_EQ(Board(), c.board);
        // The limit allows zero, since not every kind of target has to bring a report. That the
        // drop was carried out is shown by the board's listing.
        EXPECT_LE(checked, 1) << "the rule's answer reported at most once";
    }
}

// An apple and a herb don't merge, yet the refusal is still reported: one result that names both
// items and has success false.
TEST_F(BoardRequests, ADropOntoAnotherItemIsReportedOnceWithItsTarget) {
    StartMerge();
    auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
    auto herb = Queue(EnumItemType::Herb, 1, {5, 5});
    Frames(2);
    std::vector<Items::Logic::ItemsFeature::MatchResultPtr> checked;
    auto report = Items().OnMatchResultChecked.Subscribe([&](const auto& result) { checked.push_back(result); });
    Release({0, 0}, {5, 5});
    Frames(4);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked[0]->item1, apple);
    EXPECT_EQ(checked[0]->item2, herb);
    EXPECT_FALSE(checked[0]->success);
}

TEST_F(BoardRequests, ADropWhoseItemIsDestroyedBeforeTheDrainIsSkipped) {
    StartMerge();
    auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
    Queue(EnumItemType::Apple, 1, {3, 3});
    Frames(2);
    const auto before = Items().matchResult;
    Release({0, 0}, {3, 3});
    // Destroyed after the release but before any frame, so the queued request now names an item
    // that has gone. If it were still carried out, the twin at (3, 3) would become level 2.
    Items().DestroyItem(View(apple), 0.0f);
    Frames(4);
    // Compares the pointer taken before the release. Every judged drop makes a new result, so the
    // same pointer means that nothing was judged.
    EXPECT_EQ(Items().matchResult, before) << "nothing judged for an item that is gone";
    EXPECT_TRUE(Items().dropRequests.empty());
    EXPECT_EQ(Board(), (std::vector<std::string>{"3,3:Apple-1:1"})) << "the twin is not merged with it";
}

TEST_F(TapsAndDrops, ADropAndATapInTheSameFrameAreEachHandledOnce) {
    auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
    Queue(EnumItemType::Apple, 1, {3, 3});
    Queue(EnumItemType::Herb, 1, {5, 5});
    Frames(2);
    Read();
    Release({0, 0}, {3, 3});
    // No frame separates the release from the tap, so the waiting drop and the new selection exist
    // side by side. Neither may swallow or repeat the other.
    Tap({5, 5});
    Frames(4);
    const ItemRefs* merged = Items().GetItem(EnumField::Main, {3, 3});
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Apple, 2)) << "the drop merged";
    EXPECT_EQ(Items().GetItem(EnumField::Main, {0, 0}), nullptr);
    // The pick-up and the release each deselect, then the tap selects: three changes, each handed over once.
    ASSERT_EQ(seen.size(), 3u);
    // A change with a null cell is a deselection.
    EXPECT_EQ(seen[0].cell, nullptr);
    EXPECT_EQ(seen[1].cell, nullptr);
    EXPECT_EQ(seen[2].cell, Cell({5, 5}));
    EXPECT_EQ(Items().selectedCell, Cell({5, 5}));
}

TEST_F(TapsAndDrops, AReaderAddedLateGetsOnlyTheChangesAfterIt) {
    Queue(EnumItemType::Apple, 1, {0, 0});
    Queue(EnumItemType::Herb, 1, {5, 5});
    Frames(2);
    Tap({0, 0});
    Frame();
    Tap({5, 5});
    Frame();
    Read();
    Frames(3);
    EXPECT_TRUE(seen.empty()) << "the earlier taps are not handed over again";
    Tap({5, 5});
    Frame();
    // Tapping the cell that is already selected counts as a change and is handed over, with the
    // same cell and item as both old and new.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].cell, Cell({5, 5}));
    EXPECT_EQ(seen[0].previousCell, Cell({5, 5})) << "a second tap on the selected cell";
    EXPECT_EQ(seen[0].item, Items().GetItem(EnumField::Main, {5, 5}));
    EXPECT_EQ(seen[0].previousItem, seen[0].item);
}
