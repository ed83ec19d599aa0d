/*
 * Builds small canvas trees, sends pointer events into the engine and compares the noted callbacks
 * with an exact sequence, so a missing, extra or misplaced call fails. The handler components take
 * different sets of callbacks, which shows where an event goes when the element under the pointer
 * does not handle it. They write into one journal that the fixture lends out for the length of a
 * test. Other tests skip the events and ask the router directly what lies under a point.
 */
#include "platform/input/PointerRouter.h"
#include "platform/input/PointerEventData.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::input;
using Type = PointerEvent::Type;

namespace {

// Shared by the file because components are created by AddComponent<T>() and get no list handed to
// them. It points into the running fixture and is null between tests.
std::vector<std::string>* journal = nullptr;

// Notes every pointer callback as "Name.Callback".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("Potential"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData& d) override {
        Note("Drag");
        // Kept so that a test can check that the event carried the pointer's current position, not
        // the one of the press.
        lastDrag = d.position;
    }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    Vector2 lastDrag;

private:
    void Note(const char* what) {
        // The engine is destroyed after TearDown has cleared the journal, so a callback coming
        // that late is dropped here.
        if (journal)
            journal->push_back(GetGameObject().Name() + "." + what);
    }
};

// Takes presses and clicks only, like a button.
class Clicker : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Writes without a null check, so this component needs the journal set, as it is between SetUp
    // and TearDown.
    void OnPointerDown(PointerEventData&) override { journal->push_back(GetGameObject().Name() + ".Down"); }
    void OnPointerUp(PointerEventData&) override { journal->push_back(GetGameObject().Name() + ".Up"); }
    void OnPointerClick(PointerEventData&) override { journal->push_back(GetGameObject().Name() + ".Click"); }
};

// Takes drags only, like a scroll view.
class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { journal->push_back(GetGameObject().Name() + ".BeginDrag"); }
    void OnDrag(PointerEventData&) override { journal->push_back(GetGameObject().Name() + ".Drag"); }
    void OnEndDrag(PointerEventData&) override { journal->push_back(GetGameObject().Name() + ".EndDrag"); }
};

class PointerRouterTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }

    // Turns a miss into the word "none", so a table can list hits and misses alike.
    std::string HitName(Vector2 at) {
        GameObject* hit = PointerRouter::Of(engine).Raycast(at);
        return hit ? hit->Name() : "none";
    }

    // The order of these members matters: the canvas is made from the engine and must follow it,
    // and the list comes first so that it outlives the objects that note into it.
    std::vector<std::string> calls;
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
};

} // namespace

// Rectangles are x, y, width and height, relative to the parent. The scene stacks candidates over
// the same points, so each expected name also says which other elements must lose.
TEST_F(PointerRouterTest, HitsTheTopmostElementThatTakesThePointer) {
    test::MakeImage(canvas, "Back", {0, 0, 1080, 1920});
    test::MakeImage(canvas, "Early", {100, 100, 200, 200});
    test::MakeImage(canvas, "Late", {150, 150, 200, 200});
    GameObject* top = test::MakeCanvas(engine, "Top", 5);
    test::MakeImage(top, "High", {600, 600, 100, 100});
    GameObject* bottom = test::MakeCanvas(engine, "Bottom", -5);
    test::MakeImage(bottom, "Low", {150, 150, 500, 500});
    // Sits under the lowest canvas but sorts on its own at 10, above Top's 5. It covers the whole
    // screen without an image of its own, so it must not catch the points that miss Popped.
    GameObject* nested = test::MakeBox(bottom, "Nested", {0, 0, 1080, 1920});
    auto* nestedCanvas = nested->AddComponent<ui::Canvas>();
    nestedCanvas->overrideSorting = true;
    nestedCanvas->sortingOrder = 10;
    test::MakeImage(nested, "Popped", {900, 100, 100, 100});
    // Lies exactly over Popped with the higher order 20, so it would win there if a disabled
    // canvas still counted.
    GameObject* off = test::MakeCanvas(engine, "Off", 20);
    test::MakeImage(off, "OffImage", {900, 100, 100, 100});
    off->GetComponent<ui::Canvas>()->SetEnabled(false);
    // This element and the two after it come later than Back in the same canvas and would win over
    // it; each is taken out in another way, so the points on them must reach Back.
    test::MakeImage(canvas, "Hidden", {100, 1000, 100, 100})->GetGameObject().SetActive(false);
    test::MakeImage(canvas, "NotATarget", {300, 1000, 100, 100})->raycastTarget = false;
    GameObject* group = test::MakeBox(canvas, "Group", {500, 1000, 100, 100});
    group->AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
    test::MakeImage(group, "InGroup", {0, 0, 100, 100});

    struct Case {
        Vector2 at;
        const char* hit;
    };
    // At {200, 200} Early, Late, Low and Back overlap: Low is on the canvas of order -5, and of
    // the other three Late was added last. At {600, 300} Back wins over Low for the same reason of
    // canvas order, though Low was made later. At {-5, 10} the point is left of everything.
    const Case cases[] = {
        {{120, 120}, "Early"}, {{200, 200}, "Late"},   {{650, 650}, "High"},
        {{600, 300}, "Back"},  {{950, 150}, "Popped"}, {{150, 1050}, "Back"},
        {{350, 1050}, "Back"}, {{550, 1050}, "Back"},  {{-5, 10}, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitName(c.at), c.hit) << c.at.x << "," << c.at.y;
}

TEST_F(PointerRouterTest, BoardSpritesTakeThePointerBelowTheCanvases) {
    GameObject* board = engine.CreateGameObject("Board");
    board->GetTransform().anchorMin = {0, 0}; // a root's parent rectangle is the screen: cover it
    board->GetTransform().anchorMax = {1, 1};
    board->GetTransform().size = {0, 0};
    GameObject* cell = test::MakeBox(board, "Cell", {100, 100, 100, 100});
    // Keeps the default sorting order and so lies over Item at -1, although Item is added later:
    // the order decides before the place in the tree.
    cell->AddComponent<ui::SpriteRenderer>()->sprite = "cell";
    GameObject* item = test::MakeBox(board, "Item", {100, 100, 100, 100});
    item->AddComponent<ui::SpriteRenderer>()->sortingOrder = -1; // drawn under the cell
    test::MakeImage(canvas, "Button", {150, 150, 20, 20});
    EXPECT_EQ(HitName({120, 120}), "Cell");
    EXPECT_EQ(HitName({160, 160}), "Button");
    // Once the upper sprite no longer takes the pointer, the one beneath gets it, even with no
    // sprite name set.
    cell->GetComponent<ui::SpriteRenderer>()->raycastTarget = false;
    EXPECT_EQ(HitName({120, 120}), "Item");
}

TEST_F(PointerRouterTest, AnAlphaThresholdLetsTouchesThroughTransparentPixels) {
    test::MakeImage(canvas, "Back", {0, 0, 1080, 1920});
    auto* round = test::MakeImage(canvas, "Round", {100, 100, 200, 200});
    round->sprite = "circle";
    round->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_EQ(HitName({200, 200}), "Round");
    // The circle is centred on {200, 200} with a radius of about 100, and {105, 105} is about 134
    // away, inside the rectangle but outside the disc.
    EXPECT_EQ(HitName({105, 105}), "Back") << "the circle's corner is transparent";
    // A threshold of 0 makes the whole rectangle count again, whatever its pixels.
    round->alphaHitTestMinimumThreshold = 0;
    EXPECT_EQ(HitName({105, 105}), "Round");
}

TEST_F(PointerRouterTest, PressAndClickGoToTheNearestHandlerUpTheTree) {
    GameObject* button = test::MakeBox(canvas, "Button", {100, 100, 300, 100});
    button->AddComponent<Clicker>();
    // Covers 110 to 210 by 110 to 160 on the canvas, so the tap at {150, 130} hits the label. It
    // has no handler, and the events climb to Button.
    test::MakeImage(button, "Label", {10, 10, 100, 50});
    test::MakeImage(canvas, "Elsewhere", {600, 600, 100, 100});

    test::Tap(engine, {150, 130});
    EXPECT_EQ(calls, (std::vector<std::string>{"Button.Down", "Button.Up", "Button.Click"}));

    calls.clear();
    test::Pointer(engine, Type::Down, {150, 130});
    // The release goes to the object that was pressed, not to the one now under the pointer. A
    // click also needs both to lead to the same handler.
    test::Pointer(engine, Type::Up, {650, 650});
    EXPECT_EQ(calls, (std::vector<std::string>{"Button.Down", "Button.Up"})) << "released elsewhere: no click";
}

TEST_F(PointerRouterTest, EnterAndExitFollowThePointerAcrossTheTree) {
    GameObject* outer = test::MakeBox(canvas, "Outer", {0, 0, 500, 500});
    outer->AddComponent<Recorder>();
    outer->AddComponent<ui::Image>();
    GameObject* inner = test::MakeBox(outer, "Inner", {100, 100, 100, 100});
    inner->AddComponent<Recorder>();
    inner->AddComponent<ui::Image>();

    test::Pointer(engine, Type::Move, {50, 50});
    // Inner is a child of Outer, so moving onto it does not leave Outer; moving back to {60, 60}
    // therefore brings Inner.Exit and no second Outer.Enter.
    test::Pointer(engine, Type::Move, {150, 150});
    test::Pointer(engine, Type::Move, {60, 60});
    test::Pointer(engine, Type::Move, {900, 900});
    EXPECT_EQ(calls, (std::vector<std::string>{"Outer.Enter", "Inner.Enter", "Inner.Exit", "Outer.Exit"}));
}

TEST_F(PointerRouterTest, MovingPastTheThresholdDragsAndLetsThePressGoWithoutAClick) {
    GameObject* list = test::MakeBox(canvas, "List", {0, 0, 1080, 1000});
    list->AddComponent<Dragger>();
    list->AddComponent<ui::Image>();
    GameObject* button = test::MakeBox(list, "Button", {100, 100, 300, 100});
    button->AddComponent<Clicker>();
    button->AddComponent<ui::Image>();

    // The move from {150, 150} to {155, 155} is about 7 pixels long, so this is still a tap and
    // List hears nothing.
    test::Pointer(engine, Type::Down, {150, 150});
    test::Pointer(engine, Type::Move, {155, 155}); // under the 10-pixel threshold
    test::Pointer(engine, Type::Up, {155, 155});
    EXPECT_EQ(calls, (std::vector<std::string>{"Button.Down", "Button.Up", "Button.Click"}));

    calls.clear();
    test::Pointer(engine, Type::Down, {150, 150});
    // 30 pixels down starts the drag. The drag belongs to List and the press to Button, so Button
    // gets its Up right after BeginDrag, before the first Drag.
    test::Pointer(engine, Type::Move, {150, 180});
    test::Pointer(engine, Type::Move, {150, 220});
    // Back over the button, yet without a click, because its press was already given up when the
    // drag began.
    test::Pointer(engine, Type::Up, {150, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"Button.Down", "List.BeginDrag", "Button.Up", "List.Drag", "List.Drag",
                                               "List.EndDrag"}));
}

TEST_F(PointerRouterTest, AnObjectThatTakesPressAndDragStillClicksWhenReleasedOverIt) {
    GameObject* cell = test::MakeBox(canvas, "Cell", {100, 100, 200, 200});
    auto* recorder = cell->AddComponent<Recorder>();
    cell->AddComponent<ui::Image>();

    // Here one object handles both press and drag, so the press is kept through the drag. Up and
    // Click come at the release, before EndDrag, and no early Up stands between BeginDrag and
    // Drag.
    test::Pointer(engine, Type::Down, {150, 150});
    test::Pointer(engine, Type::Move, {250, 250});
    test::Pointer(engine, Type::Up, {250, 250});
    EXPECT_EQ(calls, (std::vector<std::string>{"Cell.Enter", "Cell.Down", "Cell.Potential", "Cell.BeginDrag",
                                               "Cell.Drag", "Cell.Up", "Cell.Click", "Cell.EndDrag"}));
    EXPECT_EQ(recorder->lastDrag, (Vector2{250, 250}));
}

TEST_F(PointerRouterTest, HandlersMayDestroyWhatThePointerIsOn) {
    class Destroyer : public Component, public IPointerDownHandler {
    public:
        // Destroys the object while its own press is being handed out, the hardest moment for a
        // router that still holds pointers to it.
        void OnPointerDown(PointerEventData&) override { GetEngine().DestroyImmediate(&GetGameObject()); }
    };
    GameObject* box = test::MakeBox(canvas, "Box", {100, 100, 100, 100});
    box->AddComponent<ui::Image>();
    box->AddComponent<Destroyer>();
    // Added after Destroyer, so its Down must be skipped once the object is gone. Only the Enter
    // from before the press remains.
    box->AddComponent<Recorder>();
    test::Pointer(engine, Type::Down, {150, 150});
    // Far enough to start a drag. This move and the release must find no pressed, dragged or
    // entered object left to call.
    test::Pointer(engine, Type::Move, {190, 190});
    test::Pointer(engine, Type::Up, {150, 150});
    EXPECT_EQ(canvas->Find("Box"), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"Box.Enter"}));
}
