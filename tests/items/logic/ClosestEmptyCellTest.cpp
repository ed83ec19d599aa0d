// The board's free-cell searches: the nearest free cell in the order of its selection sort, cells taken by
// items or by queued spawns passed over, the first free cell and the count of free cells.
#include "items/BoardTestSupport.h"

using namespace boardtest;

namespace {

class FreeCells : public BoardTest {
protected:
    void SetUp() override { Start(SmallSettings(3, 3)); }
    Common::Vec2Int Closest(Common::Vec2Int from, Common::Vec2Int ignore = {-1, -1}) {
        Items::Refs::CellRefs* cell = Items().GetClosestEmptyCell(EnumField::Main, from, ignore);
        return cell ? cell->position : Common::Vec2Int(-1, -1);
    }
};

} // namespace

TEST_F(FreeCells, FromTheCentreOfThreeByThreeTheOrderIsTheSelectionSortsNotTheGridOrder) {
    // Each answer becomes a queued spawn's target, which the next search passes over.
    std::vector<Common::Vec2Int> order;
    for (int i = 0; i < 9; ++i) {
        const Common::Vec2Int cell = Closest({1, 1});
        order.push_back(cell);
        Queue(EnumItemType::Apple, 1, cell);
    }
    const std::vector<Common::Vec2Int> expected = {{1, 1}, {1, 0}, {0, 1}, {2, 1}, {1, 2},
                                                   {2, 0}, {0, 2}, {0, 0}, {2, 2}};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Closest({1, 1}), Common::Vec2Int(-1, -1)) << "a board whose every cell is targeted has none";
}

TEST_F(FreeCells, WithOnlyTheCornersFreeTheAnswerIsTwoZeroAndItemsOnTheBoardCountAsTaken) {
    for (Common::Vec2Int cell : {Common::Vec2Int{1, 1}, {1, 0}, {0, 1}, {2, 1}, {1, 2}})
        Queue(EnumItemType::Herb, 1, cell);
    Frame();
    ASSERT_TRUE(Items().itemsToSpawn.empty());
    EXPECT_EQ(Closest({1, 1}), Common::Vec2Int(2, 0));
    EXPECT_EQ(Closest({1, 1}, {2, 0}), Common::Vec2Int(0, 2)) << "the ignored position is passed over";
    EXPECT_EQ(Items().GetFreeCell(EnumField::Main)->position, Common::Vec2Int(0, 0)) << "in the order of the cells";
    EXPECT_EQ(Items().GetFreeCellsCount(EnumField::Main), 4);
}
