// Picking items up and putting them down: which items can be carried, what a release records, and the
// carried item drawn above the board's cover.
#include "items/MatchTestSupport.h"

#include "items/logic/ItemsMovementLogic.h"
#include "items/refs/CellRefs.h"
#include "items/refs/FieldLayersRefs.h"

using namespace boardtest;

namespace {

class Dragging : public MergeTest {
protected:
    Items::Logic::ItemsMovementLogic& Movement() const {
        return *engine.FindObjectOfType<Items::Logic::ItemsMovementLogic>(true);
    }
    Items::Refs::CellRefs* Cell(Common::Vec2Int at) const { return Items().GetCell(EnumField::Main, at); }
};

} // namespace

TEST_F(Dragging, OnlyAnOpenedMovableItemThatIsNotBeingRepairedIsPickedUp) {
    StartMerge();
    auto opened = Queue(EnumItemType::Apple, 1, {0, 0});
    auto locked = Queue(EnumItemType::Apple, 1, {1, 0}, EnumItemAccessState::Locked);
    auto closed = Queue(EnumItemType::Apple, 1, {2, 0}, EnumItemAccessState::Closed);
    auto repairing = Queue(EnumItemType::Herb, 1, {3, 0});
    auto fixed = Queue(EnumItemType::Herb, 1, {4, 0});
    Frame();
    repairing->isRepairing = true;
    View(fixed)->movingDisabled = true;
    struct Case {
        Common::Vec2Int cell;
        bool picked;
    };
    for (const Case& c : {Case{{1, 0}, false},
                          {{2, 0}, false},
                          {{3, 0}, false},
                          {{4, 0}, false},
                          {{5, 5}, false},
                          Case{{0, 0}, true}}) {
        Movement().CellBeginDrag(Cell(c.cell));
        EXPECT_EQ(Items().draggingItem != nullptr, c.picked) << c.cell.x << "," << c.cell.y;
    }
    EXPECT_EQ(Items().draggingItem, View(opened));
    Movement().CellBeginDrag(Cell({0, 0}));
    EXPECT_EQ(Items().draggingItem, View(opened)) << "a second drag start while carrying is ignored";
}

TEST_F(Dragging, AReleaseRecordsTheItemAndTheNextPickUpClearsTheRecordFirst) {
    StartMerge();
    auto apple = Queue(EnumItemType::Apple, 1, {0, 0});
    Frame();
    std::vector<ItemRefs*> begun, ended;
    auto b = Items().OnBeginDrag.Subscribe([&](ItemRefs* v) { begun.push_back(v); });
    auto e = Items().OnEndDrag.Subscribe([&](ItemRefs* v) { ended.push_back(v); });
    Movement().CellBeginDrag(Cell({0, 0}));
    Frame();
    const auto* layers = Items().fieldItemsLayers[0].Get();
    EXPECT_EQ(View(apple)->GetGameObject().Parent(), layers->carriedLayers[0].Get())
        << "carried above every screen of the board";
    EXPECT_GT(View(apple)->GetGameObject().GetTransform().localScale.x, 1.0f) << "and lifted";
    Movement().CellEndDrag(Cell({6, 8}));
    EXPECT_EQ(Items().prevDraggingItem, View(apple));
    EXPECT_EQ(Items().draggingItem, nullptr);
    Movement().CellBeginDrag(Cell({0, 0}));
    EXPECT_EQ(Items().prevDraggingItem, nullptr) << "so the same item released again is a new drop";
    Movement().CellEndDrag(nullptr);
    EXPECT_EQ(begun.size(), 2u);
    EXPECT_EQ(ended.size(), 2u);
    Frames(40);
    EXPECT_EQ(View(apple)->GetGameObject().Parent(), layers->layers[0].Get()) << "back once it has settled";
    EXPECT_FLOAT_EQ(View(apple)->GetGameObject().GetTransform().localScale.x, 1.0f) << "at its own size";
}
