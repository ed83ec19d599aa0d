// The canvas pass goes to the canvases and layout groups that woke, not over every object: nested groups are
// laid out parents first wherever they stand in the tree, inactive or disabled ones are left alone, and a
// destroyed group leaves the pass.
#include "platform/ui/Canvas.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;

namespace {

class CanvasPassTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);

    // A vertical group that makes its children as wide as itself.
    VerticalLayoutGroup* Column(GameObject* go) {
        auto* group = go->AddComponent<VerticalLayoutGroup>();
        group->childControlWidth = true;
        group->childForceExpandWidth = true;
        return group;
    }
};

} // namespace

TEST_F(CanvasPassTest, NestedGroupsAreLaidOutParentsFirstWhateverOrderTheyWokeIn) {
    GameObject* outer = test::MakeBox(canvas, "Outer", {0, 0, 600, 400});
    GameObject* inner = test::MakeBox(outer, "Inner", {0, 0, 100, 100});
    GameObject* leaf = test::MakeBox(inner, "Leaf", {0, 0, 10, 10});
    // The inner group wakes first; one pass must still give the leaf the width the outer group gives inner.
    Column(inner);
    Column(outer);
    Canvas::ForceUpdateCanvases(engine);
    EXPECT_FLOAT_EQ(inner->GetTransform().size.x, 600);
    EXPECT_FLOAT_EQ(leaf->GetTransform().size.x, 600);

    // Moved under a wider parent, deeper in the tree: the order follows.
    GameObject* wide = test::MakeBox(test::MakeBox(canvas, "Frame", {0, 0, 900, 900}), "Wide", {0, 0, 900, 900});
    outer->SetParent(wide);
    Column(wide);
    Canvas::ForceUpdateCanvases(engine);
    EXPECT_FLOAT_EQ(leaf->GetTransform().size.x, 900);
}

TEST_F(CanvasPassTest, InactiveDisabledAndDestroyedGroupsAreLeftAlone) {
    struct Case {
        const char* what;
        void (*change)(GameObject* panel, VerticalLayoutGroup* group, Engine& engine);
    };
    const Case cases[] = {
        {"its object inactive", [](GameObject* panel, VerticalLayoutGroup*, Engine&) { panel->SetActive(false); }},
        {"a parent inactive",
         [](GameObject* panel, VerticalLayoutGroup*, Engine&) { panel->Parent()->SetActive(false); }},
        {"the group disabled", [](GameObject*, VerticalLayoutGroup* group, Engine&) { group->SetEnabled(false); }},
        {"the group destroyed",
         [](GameObject*, VerticalLayoutGroup* group, Engine& engine) { engine.DestroyImmediate(group); }},
    };
    for (const Case& c : cases) {
        GameObject* holder = test::MakeBox(canvas, "Holder", {0, 0, 500, 500});
        GameObject* panel = test::MakeBox(holder, "Panel", {0, 0, 500, 500});
        GameObject* child = test::MakeBox(panel, "Child", {0, 0, 10, 10});
        auto* group = Column(panel);
        c.change(panel, group, engine);
        Canvas::ForceUpdateCanvases(engine);
        EXPECT_FLOAT_EQ(child->GetTransform().size.x, 10) << c.what;
        engine.DestroyImmediate(holder);
    }
}

TEST_F(CanvasPassTest, AGroupWokenLaterJoinsTheFramePass) {
    GameObject* panel = test::MakeBox(canvas, "Panel", {0, 0, 300, 300});
    panel->SetActive(false);
    GameObject* child = test::MakeBox(panel, "Child", {0, 0, 10, 10});
    Column(panel);
    test::Frames(engine);
    EXPECT_FLOAT_EQ(child->GetTransform().size.x, 10);
    panel->SetActive(true);
    test::Frames(engine);
    EXPECT_FLOAT_EQ(child->GetTransform().size.x, 300);
}
