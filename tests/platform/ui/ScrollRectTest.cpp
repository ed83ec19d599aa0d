/*
 * Drives a scroll list with queued pointer events and checks where its content ends up on screen.
 * The fixture puts a viewport 1000 high at screen y 200 and hangs content 3000 high from its top
 * edge, which leaves 2000 to scroll. The pointer helpers run a frame per event, so input, dragging
 * and inertia advance together. The tests then read the content's world rectangle, where a smaller
 * y means the list is scrolled further down.
 */
#include "platform/ui/ScrollRect.h"
#include "platform/input/PointerRouter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using namespace platform::ui;
using Type = PointerEvent::Type;

namespace {

// A list that reports its drags, as the game's own lists do.
class ReportingList : public ScrollRect {
public:
    std::vector<std::string> heard;
    void OnBeginDrag(input::PointerEventData& data) override {
        ScrollRect::OnBeginDrag(data);
        heard.push_back("begin");
    }
    void OnEndDrag(input::PointerEventData& data) override {
        ScrollRect::OnEndDrag(data);
        heard.push_back("end");
    }
};

class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        GameObject& listObject = test::MakeImage(canvas, "List", {100, 200, 800, 1000})->GetGameObject();
        list = listObject.AddComponent<ReportingList>();
        viewport = test::MakeBox(&listObject, "Viewport", {0, 0, 800, 1000});
        viewport->AddComponent<Image>();
        content = viewport->CreateChild("Content");
        Transform& t = content->GetTransform();
        // The anchors lie along the viewport's top edge and the pivot on the content's own top, so
        // position 0 shows the start of the list and extra height extends downwards.
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 0};
        t.pivot = {0.5f, 0};
        t.size = {0, 3000};
        list->viewport = viewport;
        list->content = content;
        list->horizontal = false;
    }

    float ContentTop() { return RectTransform::WorldRect(*content).y; }
    // Leaves the finger down at `to`, so a test can look at the drag before the release. Counting
    // from 1 makes the last move land exactly on `to`.
    void Press(Vector2 from, Vector2 to, int steps) {
        test::Pointer(engine, Type::Down, from);
        for (int i = 1; i <= steps; ++i)
            test::Pointer(engine, Type::Move, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    }
    void Drag(Vector2 from, Vector2 to, int steps) {
        Press(from, to, steps);
        test::Pointer(engine, Type::Up, to);
    }

    Engine engine;
    // Built from engine, so engine must stay declared above it.
    GameObject* canvas = test::MakeCanvas(engine);
    ReportingList* list = nullptr;
    GameObject* viewport = nullptr;
    GameObject* content = nullptr;
};

} // namespace

TEST_F(ScrollRectTest, NormalisedPositionsShowTheContentsEdges) {
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 1e-4) << "the top is shown first";
    // 3000 of content less 1000 of viewport: position 1 puts the top at 200, position 0 at -1800
    // and position 0.5 at -800.
    list->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentTop(), 200 - 2000, 0.01) << "the bottom meets the viewport's bottom";
    list->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentTop(), 200 - 1000, 0.01);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.5f, 1e-4);

    tween::Tweens::VerticalNormalizedPosition(*list, 1, 0.5f);
    // 30 frames of 1/60 s cover the tween's half second.
    test::Frames(engine, 30);
    EXPECT_NEAR(ContentTop(), 200, 0.01);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndAFlickCarriesOnThenSlowsDown) {
    list->SetVerticalNormalizedPosition(0.5f);
    const float before = ContentTop();
    // Six moves of 50 each. The one that starts the drag does not shift the content, so 5 * 50 =
    // 250 of the finger's 300 show.
    Press({500, 800}, {500, 500}, 6);
    // The drag begins once the finger has moved past the threshold, at the first move.
    EXPECT_NEAR(ContentTop(), before - 250, 1) << "the content follows the finger";
    EXPECT_LT(list->velocity.y, -100) << "a flick upwards";
    test::Pointer(engine, Type::Up, {500, 500});
    EXPECT_EQ(list->heard, (std::vector<std::string>{"begin", "end"}));
    const float released = ContentTop();
    test::Frames(engine, 10);
    EXPECT_LT(ContentTop(), released - 10);
    // Ten seconds of frames, after which the velocity must be exactly 0 and not a small remainder.
    test::Frames(engine, 600);
    EXPECT_EQ(list->velocity.y, 0);
    EXPECT_FALSE(list->IsDragging());
}

TEST_F(ScrollRectTest, PulledPastTheEdgeItSpringsBackOrStopsWhenClamped) {
    Drag({500, 300}, {500, 700}, 4); // pulls the top edge down into the view
    EXPECT_GT(ContentTop(), 200) << "elastic: it follows with resistance";
    // The finger travels 400, so 200 + 400 is the limit even for content that follows it one to
    // one.
    EXPECT_LT(ContentTop(), 600);
    test::Frames(engine, 120);
    EXPECT_NEAR(ContentTop(), 200, 0.5) << "and springs back";

    list->movementType = MovementType::Clamped;
    Drag({500, 300}, {500, 700}, 4);
    EXPECT_NEAR(ContentTop(), 200, 0.01);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportTakesNoPointer) {
    // At first the row covers screen y 1300 to 1400, past the viewport's end at 1200. Scrolled
    // halfway, the content's top is at -800 and the row at 300 to 400, so y 350 hits it.
    test::MakeImage(content, "Row", {0, 1100, 800, 100});
    input::PointerRouter& router = input::PointerRouter::Of(engine);
    EXPECT_EQ(router.Raycast({500, 1350}), nullptr) << "below the viewport";
    list->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(router.Raycast({500, 350}), content->Find("Row"));
}
