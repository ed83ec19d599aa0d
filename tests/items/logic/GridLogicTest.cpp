// The grid: grid positions from the cell children's order, cells paired with their companions, boards in the
// order of the active boards.
#include "items/BoardTestSupport.h"

#include "items/refs/CellRefs.h"

#include "items/BoardBuilder.h"
#include "platform/core/Scene.h"

using namespace boardtest;

namespace {

class Grid : public BoardTest {};

} // namespace

TEST_F(Grid, NumbersCellChildrenRowByRowSoTheLastOfSixtyThreeIsColumnSixRowEight) {
    Start(SmallSettings(7, 9));
    platform::GameObject* layer = engine.FindByPath("Board/MainView/CellsLayer0");
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->ChildCount(), 63);
    struct Case {
        int child;
        Common::Vec2Int position;
    };
    for (const Case& c : {Case{0, {0, 0}}, Case{6, {6, 0}}, Case{7, {0, 1}}, Case{62, {6, 8}}}) {
        const auto* cell = layer->Child(c.child)->GetComponent<Items::Refs::CellRefs>();
        EXPECT_EQ(cell->position, c.position) << "child " << c.child;
        EXPECT_EQ(Items().GetCell(EnumField::Main, c.position), cell);
    }
    EXPECT_EQ(Items().cells.size(), 63u);
    EXPECT_EQ(Items().cells.back()->position, Common::Vec2Int(6, 8));
}

TEST_F(Grid, ListsTheFirstActiveBoardsCellsFirstAndTakesTapCatchersFromTheCompanions) {
    auto settings = SmallSettings(3, 3);
    settings.activeFields = {EnumField::Main, EnumField::Bakery};
    settings.fields[EnumField::Bakery].field = EnumField::Bakery;
    Start(settings);
    const ItemsFeature& items = Items();
    ASSERT_EQ(items.cells.size(), 18u);
    EXPECT_EQ(items.cells[0]->field, EnumField::Main);
    EXPECT_EQ(items.cells[8]->field, EnumField::Main);
    EXPECT_EQ(items.cells[9]->field, EnumField::Bakery);
    EXPECT_EQ(items.GetCells(EnumField::Bakery).size(), 9u);

    const Items::Refs::CellRefs* cell = items.cells[4];
    ASSERT_TRUE(cell->tapCatcher);
    EXPECT_TRUE(cell->tapCatcher->IsChildOf(engine.FindByPath("Board/MainView/CellsLayer1")))
        << "taps land on the upper layer, above the items";
    ASSERT_EQ(cell->layers.size(), 2u);
    EXPECT_EQ(cell->originalSprite, "cell");
}

// The builders that dress every cell (gnome and booster timers) take the board's cells from its layers: the
// same cells in the same order as a walk over the whole scene finds, hidden boards' too.
TEST_F(Grid, BoardCellsAreTheCellsAWalkOfTheSceneFinds) {
    auto settings = SmallSettings(3, 3);
    settings.activeFields = {EnumField::Main, EnumField::Bakery};
    settings.fields[EnumField::Bakery].field = EnumField::Bakery;
    Start(settings);
    platform::Scene& scene = Items().GetGameObject().GetScene();
    std::vector<Items::Refs::CellRefs*> walked;
    for (const auto& root : scene.Roots())
        for (Items::Refs::CellRefs* cell : root->GetComponentsInChildren<Items::Refs::CellRefs>(true))
            walked.push_back(cell);
    ASSERT_EQ(walked.size(), 18u);
    EXPECT_FALSE(walked.back()->GetGameObject().ActiveInHierarchy()) << "the hidden board's cells count";
    EXPECT_EQ(Items::BoardCells(scene), walked);
}
