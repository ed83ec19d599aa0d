// Where the record says its item sits: the spawn files it in its cell, a move or a swap takes it along, its
// destruction takes it off the board; the cell the record names is the one whose item is the record's view.
#include "items/MatchTestSupport.h"

#include "items/data/BoardItem.h"
#include "items/refs/CellRefs.h"

#include <functional>
#include <memory>
#include <optional>

using namespace boardtest;
using Items::Data::BoardItem;

namespace {

class Places : public MergeTest {
protected:
    // The record's place against its saved data and the board: none, or the named cell holding the view.
    void ExpectPlace(const std::shared_ptr<BoardItem>& record, const ItemRefs* view,
                     std::optional<Common::Vec2Int> expected, const char* who) {
        SCOPED_TRACE(who);
        ASSERT_EQ(record->place.has_value(), expected.has_value());
        if (!expected) {
            EXPECT_EQ(Items().GetCell(*record), nullptr);
            return;
        }
        EXPECT_EQ(record->place->Field(), EnumField::Main);
        EXPECT_EQ(record->place->Position(), *expected);
        EXPECT_EQ(record->data->position, *expected) << "the saved data goes along";
        const Items::Refs::CellRefs* cell = Items().GetCell(*record);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell, Items().GetCell(EnumField::Main, *expected));
        EXPECT_EQ(cell->item, view);
    }
};

// An apple at (0, 0) beside a herb at (3, 3) and a caldron at (2, 3), then one of the board's changes.
struct PlaceCase {
    const char* name;
    std::function<void(Places&, ItemRefs& apple)> act;
    std::optional<Common::Vec2Int> apple;
    Common::Vec2Int herb;
};

} // namespace

TEST_F(Places, TheRecordsPlaceFollowsItsItemThroughSpawnMoveSwapAndDestruction) {
    const PlaceCase cases[] = {
        {"spawned", [](Places&, ItemRefs&) {}, Common::Vec2Int{0, 0}, {3, 3}},
        {"moved to an empty cell",
         [](Places& t, ItemRefs& apple) {
             t.Drop(apple, t.CellCentre({4, 6}));
         },
         Common::Vec2Int{4, 6},
         {3, 3}},
        {"dropped on its own cell",
         [](Places& t, ItemRefs& apple) {
             t.Drop(apple, t.CellCentre({0, 0}));
         },
         Common::Vec2Int{0, 0},
         {3, 3}},
        // The herb makes way to the free cell nearest the drop; the caldron holds the one left of it.
        {"swapped with the herb",
         [](Places& t, ItemRefs& apple) {
             t.Drop(apple, t.CellCentre({3, 3}));
         },
         Common::Vec2Int{3, 3},
         {3, 2}},
        {"destroyed", [](Places& t, ItemRefs& apple) { t.Items().DestroyItem(&apple, 0.0f); }, std::nullopt, {3, 3}},
    };
    StartMerge();
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Queue(EnumItemType::Caldron, 2, {2, 3});
        auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
        auto herb = Queue(EnumItemType::Herb, 1, {3, 3});
        Frame();
        ItemRefs* appleView = View(apple);
        ItemRefs* herbView = View(herb);
        ASSERT_TRUE(appleView && herbView);
        const std::shared_ptr<BoardItem> appleRecord = appleView->record;
        const std::shared_ptr<BoardItem> herbRecord = herbView->record;

        c.act(*this, *appleView);
        Frames(30);
        ExpectPlace(appleRecord, appleView, c.apple, "apple");
        ExpectPlace(herbRecord, herbView, c.herb, "herb");
        if (!c.apple) {
            EXPECT_EQ(apple->position, Common::Vec2Int(0, 0)) << "its saved data still says where it was";
            EXPECT_EQ(Items().GetCell(EnumField::Main, {0, 0})->item, nullptr);
        }
        ClearBoard();
    }
}
