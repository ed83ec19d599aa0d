/*
 * Checks where the horizontal, vertical and grid layout groups put their children, in screen
 * coordinates. The tests share a 1000 x 600 panel at (40, 100), to which they add a group and then
 * children that all start at the panel's origin, so the positions found afterwards are the group's
 * work. Most of them call ForceRebuild to get the layout at once, while the nested case runs
 * frames to go through the engine's own pass. Expected values are worked out by hand from padding,
 * spacing and alignment.
 */
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

class LayoutGroupTest : public ::testing::Test {
protected:
    // Declaration order matters here: the canvas is made in the engine and the panel in the
    // canvas, and members are initialised from top to bottom.
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
    GameObject* panel = test::MakeBox(canvas, "Panel", {40, 100, 1000, 600});

    std::vector<GameObject*> Children(int count, Vector2 size) {
        std::vector<GameObject*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(test::MakeBox(panel, "Child" + std::to_string(i), {0, 0, size.x, size.y}));
        return out;
    }
    // World coordinates include the panel's own offset, so expected positions start from 40 and
    // 100.
    Rect RectOf(GameObject* go) { return RectTransform::WorldRect(*go); }
};

// The tolerance is there for shares such as 306.67 that floats cannot hold exactly.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}

} // namespace

TEST_F(LayoutGroupTest, HorizontalGroupSharesTheRoomWhenItControlsAndExpands) {
    auto* group = panel->AddComponent<HorizontalLayoutGroup>();
    // Read as left 10, right 30, top 20, bottom 40: children start at y 100 + 20 = 120 and are 600
    // - 20 - 40 = 540 high. The control and expand flags are not set, so this test also relies on
    // their defaults.
    group->padding = {10, 30, 20, 40};
    group->spacing = 20;
    const auto children = Children(3, {50, 50});
    group->ForceRebuild();
    // (1000 - 10 - 30 - 2 * 20) / 3 = 306.67 wide, the full padded height.
    const float w = (1000 - 40 - 40) / 3.0f;
    for (int i = 0; i < 3; ++i)
        ExpectRect(RectOf(children[i]), {40 + 10 + i * (w + 20), 120, w, 540}, "child " + std::to_string(i));
}

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenAtTheirOwnSizeByTheAlignment) {
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->spacing = 10;
    group->childAlignment = TextAnchor::LowerRight;
    const auto children = Children(3, {200, 100});
    children[1]->SetActive(false); // an inactive child takes no place
    group->ForceRebuild();
    // Two active children and one gap need 100 + 10 + 100 = 210, so the stack starts at 700 - 210
    // = 490. The right edge is at 1040, which puts the 200 wide children at 840.
    ExpectRect(RectOf(children[0]), {840, 490, 200, 100}, "first");
    ExpectRect(RectOf(children[2]), {840, 600, 200, 100}, "last");
}

TEST_F(LayoutGroupTest, GridFillsRowsAndPlacesTheBlockByTheAlignment) {
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::MiddleCenter;
    const auto children = Children(7, {5, 5});
    grid->ForceRebuild();
    // Block: 3 * 100 + 2 * 10 = 320 wide, 3 * 80 + 2 * 20 = 280 high, centred in 1000 x 600.
    const float left = 40 + (1000 - 320) / 2.0f, top = 100 + (600 - 280) / 2.0f;
    ExpectRect(RectOf(children[0]), {left, top, 100, 80}, "first cell");
    // Index 5 is row 1, column 2: two steps of 100 + 10 across and one step of 80 + 20 down.
    ExpectRect(RectOf(children[5]), {left + 220, top + 100, 100, 80}, "sixth cell");
    ExpectRect(RectOf(children[6]), {left, top + 200, 100, 80}, "seventh cell");

    // Nine columns need 9 * 100 + 8 * 10 = 980 of the 1000, a tenth would need 1090. The seventh
    // child therefore stays in the first row, 6 * 110 = 660 along.
    grid->constraint = GridConstraint::Flexible; // as many columns as fit: 9
    grid->childAlignment = TextAnchor::UpperLeft;
    grid->ForceRebuild();
    ExpectRect(RectOf(children[6]), {40 + 660, 100, 100, 80}, "flexible seventh cell");
}

TEST_F(LayoutGroupTest, NestedGroupsAreLaidOutParentsFirstEveryFrame) {
    auto* column = panel->AddComponent<VerticalLayoutGroup>();
    GameObject* row = test::MakeBox(panel, "Row", {0, 0, 10, 10});
    auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
    GameObject* a = test::MakeBox(row, "A", {0, 0, 1, 1});
    GameObject* b = test::MakeBox(row, "B", {0, 0, 1, 1});
    (void)column;
    (void)rowGroup;
    // Were the row laid out before the column, its children would share its starting width of 10
    // instead of 1000.
    test::Frames(engine);
    ExpectRect(RectOf(row), {40, 100, 1000, 600}, "row fills the column");
    ExpectRect(RectOf(a), {40, 100, 500, 600}, "left half");
    ExpectRect(RectOf(b), {540, 100, 500, 600}, "right half");
}
