// The board's free-cell searches: the nearest free cell in the order of its selection sort, cells taken by
// items or by queued spawns passed over, the first free cell and the count of free cells.
#include "items/BoardTestSupport.h"

#include "items/data/ItemSpawnData.h"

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

namespace {

// A main board and a bakery board, each of three by three.
class FreeCellsOnRecords : public BoardTest {
public:
    using BoardTest::Frame;
    using BoardTest::Items;
    using BoardTest::Queue;
    using BoardTest::ViewAt;

protected:
    void SetUp() override {
        Items::Settings::ItemsSettings settings = SmallSettings(3, 3);
        settings.activeFields = {EnumField::Main, EnumField::Bakery};
        settings.fields[EnumField::Bakery].field = EnumField::Bakery;
        Start(settings);
    }
public:
    void FillMainBut(Common::Vec2Int free) {
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (Common::Vec2Int(x, y) != free)
                    Queue(EnumItemType::Apple, 1, {x, y});
    }
protected:
    static Common::Vec2Int At(const Items::Refs::CellRefs* cell) {
        return cell ? cell->position : Common::Vec2Int(-1, -1);
    }
};

// What the searches read: the records standing in the board's cells (a record leaves when its item's
// destruction starts), the spawns queued for it, nothing of another board's.
struct RecordCellCase {
    const char* name;
    void (*arrange)(FreeCellsOnRecords& test);
    Common::Vec2Int found; // by the first free cell and by the nearest to the centre; (-1, -1) for none
    int32_t count;
};

const Common::Vec2Int None{-1, -1};

} // namespace

TEST_F(FreeCellsOnRecords, TheSearchesFindTheCellsNoLiveRecordOfTheirBoardStandsInAndNoSpawnIsHeadedFor) {
    const RecordCellCase cases[] = {
        {"every cell but one holds a record",
         [](FreeCellsOnRecords& t) {
             t.FillMainBut({2, 2});
             t.Frame();
         },
         {2, 2}, 1},
        {"a record in the same cell of another board takes nothing here",
         [](FreeCellsOnRecords& t) {
             t.FillMainBut({2, 2});
             t.Items().AddItemInSpawnOrder(std::make_shared<Items::Data::ItemSpawnData>(
                 std::make_shared<ItemData>(ItemTypeAndLevel(EnumItemType::Apple, 1), EnumField::Bakery,
                                            Common::Vec2Int{2, 2}, EnumItemAccessState::Opened),
                 EnumItemSpawnReason::Generator, 0.0f));
             t.Frame();
             ASSERT_NE(t.Items().GetRecord(EnumField::Bakery, {2, 2}), nullptr);
         },
         {2, 2}, 1},
        {"a record being destroyed has left at once; its view is counted until it goes",
         [](FreeCellsOnRecords& t) {
             t.FillMainBut(None);
             t.Frame();
             t.Items().DestroyItem(t.ViewAt({1, 1}), 0.0f);
         },
         {1, 1}, 0},
        {"a spawn queued for the last cell takes it before it has a record",
         [](FreeCellsOnRecords& t) {
             t.FillMainBut({0, 2});
             t.Frame();
             t.Queue(EnumItemType::Herb, 1, {0, 2});
         },
         None, 0},
        {"a full board has none", [](FreeCellsOnRecords& t) {
             t.FillMainBut(None);
             t.Frame();
         },
         None, 0},
    };
    for (const RecordCellCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        ItemsFeature& items = Items();
        EXPECT_EQ(At(items.GetFreeCell(EnumField::Main)), c.found);
        EXPECT_EQ(At(items.GetClosestEmptyCell(EnumField::Main, {1, 1}, {-1, -1})), c.found);
        EXPECT_EQ(items.GetFreeCellsCount(EnumField::Main), c.count);
        // The next case starts on empty boards.
        Frames(2);
        for (EnumField field : {EnumField::Main, EnumField::Bakery}) {
            const ItemsFeature::ItemViews all = items.GetItems(field);
            for (ItemRefs* view : all)
                items.DestroyItem(view, 0.0f);
        }
        Frames(2);
        ASSERT_EQ(items.GetFreeCellsCount(EnumField::Main), 9);
    }
}
