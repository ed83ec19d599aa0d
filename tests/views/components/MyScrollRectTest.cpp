/*
 * Exercises a scroll list that can bring a child to its centre or top and, with a settings
 * component beside it, glides to the nearest or next cell centre once released. Build() makes the
 * list, and a test then scrolls it by call, by pointer or by a velocity set directly. Results are
 * read as a normalized position, where 1 is the top and 0 the end. Several tests build more than
 * one list and destroy the old one first.
 */
#include "views/components/MyScrollRect.h"
#include "views/components/MyScrollRectSettings.h"

#include "views/ViewsTestSupport.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

using namespace Common;
using platform::GameObject;
using platform::LogLevel;
using platform::Rect;
using platform::Vector2;
using platform::ui::Axis;
using platform::ui::RectTransform;
using Type = platform::PointerEvent::Type;

namespace {

// A 600 x 500 list of five 100-pixel cells with 200 pixels of room above and below, so every cell can
// reach the centre: the content is 900 high, 400 of it hidden, and the snap points are 1, 0.75, 0.5, 0.25
// and 0.
constexpr int Cells = 5;
// Cell i has its centre at 250 + 100 * i and half the view is 250, so centring it scrolls by 100 *
// i. The position is 1 - 100 * i / 400; cell 3 gives 1 - 300 / 400 = 0.25.
const std::vector<float> Points{1, 0.75f, 0.5f, 0.25f, 0};

class MyScrollRectTest : public viewstest::ViewsTest {
protected:
    // Replaces the pointers of an earlier build, so a test that builds again must destroy the old
    // list beforehand. Without settings the `settings` pointer is left untouched.
    void Build(bool withSettings, int cells = Cells) {
        list = &platform::test::MakeImage(canvas, "List", {200, 400, 600, 500})->GetGameObject();
        scroll = list->AddComponent<MyScrollRect>();
        scroll->horizontal = false;
        if (withSettings) {
            settings = list->AddComponent<MyScrollRectSettings>();
            settings->tweenToContentsCenters = true;
            settings->tweenToNextPoint = true;
            // The flick cases rely on these two limits: speeds of 2000 and 500 both stay below
            // 5000, but just 2000 passes the 1000 needed for the next point.
            settings->maxVelocityForTweenToContentsCenters = 5000;
            settings->minVelocityToTweenToNextPoint = 1000;
            settings->tweenSpeed = 2000;
        }
        content = platform::test::MakeBox(list, "Content", {0, 0, 600, 400 + 100.0f * cells});
        scroll->content = content;
        for (int i = 0; i < cells; ++i)
            AddCell(i);
    }

    // Places the cell below the 200 pixels of room but does not enlarge the content; a caller
    // adding cells later must do that.
    GameObject* AddCell(int i) {
        return &platform::test::MakeImage(content, "Cell" + std::to_string(i), {0, 200 + 100.0f * i, 600, 100})
                    ->GetGameObject();
    }

    float Position() const { return scroll->VerticalNormalizedPosition(); }
    void Pointer(Type type, Vector2 at) { platform::test::Pointer(engine, type, at); }

    GameObject* list = nullptr;
    GameObject* content = nullptr;
    MyScrollRect* scroll = nullptr;
    MyScrollRectSettings* settings = nullptr;
};

} // namespace

TEST_F(MyScrollRectTest, ScrollsAChildToTheCentreOrTheTopAtOnce) {
    Build(false);
    Frame();
    struct Case {
        int cell;
        Common::EnumScrollPosition where;
        float position;
    };
    // Top puts the cell's upper edge at the view's: cell 1 starts at 300, so 1 - 300 / 400 = 0.25.
    // Cell 4 starts at 600, more than the 400 that can be scrolled, and is clamped to 0.
    const Case cases[] = {
        {3, EnumScrollPosition::Center, 0.25f},
        {0, EnumScrollPosition::Center, 1},
        {1, EnumScrollPosition::Top, 0.25f},
        {4, EnumScrollPosition::Top, 0},
    };
    for (const Case& c : cases) {
        GameObject* cell = content->Child(c.cell);
        // Set anew for each case, so the check below proves that the jump stops a list still in
        // motion.
        scroll->velocity = {0, 300};
        scroll->ScrollToRectCenter(*cell, Axis::Vertical, 0, c.where);
        EXPECT_FLOAT_EQ(Position(), c.position) << c.cell;
        EXPECT_EQ(scroll->velocity, (Vector2{0, 0}));
    }
    // Cell 1 is used because it can reach the top; cell 4 was held back by the end of the content.
    scroll->ScrollToRectCenter(*content->Child(1), Axis::Vertical, 0, EnumScrollPosition::Top);
    EXPECT_FLOAT_EQ(RectTransform::WorldRect(*content->Child(1)).y, RectTransform::WorldRect(*list).y)
        << "the child's top meets the view's top";
}

TEST_F(MyScrollRectTest, ScrollsAChildToTheCentreOverTime) {
    Build(false);
    Frame();
    scroll->ScrollToRectCenter(*content->Child(2), Axis::Vertical, 0.5f);
    EXPECT_FLOAT_EQ(Position(), 1) << "nothing moves at once";
    Wait(0.25);
    EXPECT_GT(Position(), 0.5f);
    EXPECT_LT(Position(), 1);
    Wait(0.35);
    EXPECT_NEAR(Position(), 0.5f, 1e-4);
}

TEST_F(MyScrollRectTest, MeasuresWithoutMoving) {
    Build(false);
    Frame();
    EXPECT_FLOAT_EQ(MyScrollRect::ScrollToCenter(*scroll, *content->Child(3), Axis::Vertical), 0.25f);
    EXPECT_FLOAT_EQ(Position(), 1);
    // 100 of the 400 hidden pixels are 0.25. Across, the content is as wide as the view, so the
    // hidden length is 0 and the answer must be 0 rather than a division by it.
    EXPECT_FLOAT_EQ(MyScrollRect::NormalizeScrollDistance(*scroll, Axis::Vertical, 100), 0.25f);
    EXPECT_FLOAT_EQ(MyScrollRect::NormalizeScrollDistance(*scroll, Axis::Horizontal, 100), 0)
        << "nothing is hidden across";

    EXPECT_EQ(MyScrollRect::TransformBoundsTo(nullptr, *list), Rect{});
    // The scale applies to the 600 x 100 cell: 600 * 0.5 = 300 wide and 100 * 2 = 200 high, with
    // the corner still at (0, 200).
    content->Child(0)->GetTransform().localScale = {0.5f, 2};
    EXPECT_EQ(MyScrollRect::TransformBoundsTo(content->Child(0), *list), (Rect{0, 200, 300, 200}));
}

TEST_F(MyScrollRectTest, ResetPutsTheContentBackAndStopsItsAnimation) {
    Build(false);
    Frame();
    // Three things now pull at the content: a tween started from outside, the list's own scroll
    // and a velocity. The reset has to end them all.
    platform::tween::Tweens::MoveLocal(*content, {0, -300}, 1);
    scroll->ScrollToRectCenter(*content->Child(4), Axis::Vertical, 1);
    scroll->velocity = {0, -500};
    Wait(0.2);
    scroll->ResetScroll();
    EXPECT_EQ(content->GetTransform().localPosition, (Vector2{0, 0}));
    EXPECT_EQ(scroll->velocity, (Vector2{0, 0}));
    // Longer than either animation had left, so a survivor would have moved the content by now.
    Wait(1);
    EXPECT_EQ(content->GetTransform().localPosition, (Vector2{0, 0}));
}

TEST_F(MyScrollRectTest, VerticalScrollingNeedsTwoSnapPoints) {
    // One cell does yield a snap point, but there is nowhere else to go, so scrolling is off
    // although the points exist. With no cells there are no points at all.
    for (const int cells : {0, 1, 2}) {
        Build(true, cells);
        Frame();
        EXPECT_EQ(scroll->vertical, cells >= 2) << cells;
        EXPECT_EQ(scroll->AnchoredPoints().has_value(), cells > 0) << cells;
        engine.DestroyImmediate(list);
    }
}

TEST_F(MyScrollRectTest, ASlowReleaseSnapsToTheNearestCentre) {
    Build(true);
    Frame();
    // Lets the first snap finish at the top before the listeners are added, so the counts and the
    // position belong to the drag alone.
    Wait(0.5);
    ASSERT_FLOAT_EQ(Position(), 1);
    int begins = 0, ends = 0;
    scroll->OnBeginDragging.AddListener([&] { ++begins; });
    scroll->OnEndDragging.AddListener([&] { ++ends; });

    // Dragged up in small steps: the drag takes over 10 pixels into the move and carries the content 120
    // pixels, to 0.7 when let go, nearest to the point 0.75.
    Pointer(Type::Down, {500, 800});
    for (int y = 790; y >= 670; y -= 10)
        Pointer(Type::Move, {500, static_cast<float>(y)});
    EXPECT_TRUE(scroll->isDragging);
    Wait(0.3);
    EXPECT_TRUE(scroll->isDragging) << "a resting finger does not snap";
    // 1 - 120 / 400 = 0.7, which is 0.05 away from the point 0.75 and 0.2 away from 0.5.
    EXPECT_NEAR(Position(), 0.7f, 1e-3);
    Pointer(Type::Up, {500, 670});
    EXPECT_FALSE(scroll->isDragging);
    Wait(1);
    EXPECT_FLOAT_EQ(Position(), 0.75f);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // Point ids count from 0 at the top, so id 1 is 0.75. The points and the position reached are
    // also written back to the settings, as checked next.
    EXPECT_TRUE(log.Has(LogLevel::Info, "closestPointId:1/_anchoredPoints.length:5/closestPoint:0.75"));
    EXPECT_EQ(settings->anchoredPoints, Points);
    EXPECT_FLOAT_EQ(settings->normalizedPos, 0.75f);
}

TEST_F(MyScrollRectTest, AFastFlickSnapsToTheNextPointInItsDirection) {
    struct Case {
        const char* name;
        float start;
        float velocityY; // y down: negative moves the content up, towards the later cells
        bool tweenToNextPoint;
        float expected;
    };
    // Above 1000 the sign picks the neighbour: -2000 from 1 goes on to 0.75, and 2000 from 0.5
    // goes back to 0.75. At either end there is no further point and the list stays. A slow
    // release, or next-point snapping switched off, falls back to the nearest point.
    const Case cases[] = {
        {"up from the first", 1, -2000, true, 0.75f},
        {"down from the middle", 0.5f, 2000, true, 0.75f},
        {"up from the last stays on it", 0, -2000, true, 0},
        {"down from the first stays on it", 1, 2000, true, 1},
        {"without next point: the nearest", 0.5f, -2000, false, 0.5f},
        {"slow: the nearest", 0.5f, -500, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(true);
        settings->tweenToNextPoint = c.tweenToNextPoint;
        scroll->inertia = false;
        // Position and velocity are both in place before the first frame, so the list's first snap
        // already works from them.
        scroll->SetVerticalNormalizedPosition(c.start);
        scroll->velocity = {0, c.velocityY};
        Wait(1);
        EXPECT_FLOAT_EQ(Position(), c.expected);
        engine.DestroyImmediate(list);
    }
}

TEST_F(MyScrollRectTest, SnapsOnceAfterEachDrag) {
    Build(true);
    Wait(0.5);
    // The glide is kept after it has ended, and that marks the list as settled; while it is held,
    // no further snap starts.
    ASSERT_TRUE(scroll->SnapTween().has_value());
    // New cells change the points; the list stays where it settled.
    content->GetTransform().size.y += 200;
    // Two cells of 100 pixels match the 200 just added, so there is still room below for the last
    // one to be centred.
    AddCell(5);
    AddCell(6);
    Wait(0.5);
    EXPECT_FLOAT_EQ(MyScrollRect::ScrollToCenter(*scroll, *content->Child(0), Axis::Vertical), 1);
    EXPECT_EQ(scroll->AnchoredPoints()->size(), 7u);
    // The points were rebuilt for seven cells, yet no second snap was logged.
    EXPECT_EQ(log.Count(LogLevel::Info, "closestPointId"), 1);

    Pointer(Type::Down, {500, 800});
    EXPECT_TRUE(scroll->SnapTween().has_value()) << "a press alone keeps it";
    // Forty pixels of movement, enough to turn the press into a drag.
    for (int y = 790; y >= 760; y -= 10)
        Pointer(Type::Move, {500, static_cast<float>(y)});
    EXPECT_FALSE(scroll->SnapTween().has_value()) << "a drag clears the settled glide";
    Pointer(Type::Up, {500, 760});
    Wait(1);
    // One snap from the start and one from this release.
    EXPECT_EQ(log.Count(LogLevel::Info, "closestPointId"), 2);
}

TEST_F(MyScrollRectTest, TheTestGlideNeedsSettingsAndAValidPoint) {
    Build(false);
    Frame();
    scroll->TestTween();
    EXPECT_TRUE(log.Has(LogLevel::Error, "There is no MyScrollRectSettings on List"));

    engine.DestroyImmediate(list);
    Build(true);
    // Automatic snapping is off, so any movement below comes from TestTween().
    settings->tweenToContentsCenters = false;
    Frame();
    // Five cells have the ids 0 to 4, so 5 is the first one out of range.
    settings->tweenToContentId = 5;
    scroll->TestTween();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Incorrect tweenToContentId!"));
    // Id 2 is the middle cell, whose point is 1 - 200 / 400 = 0.5.
    settings->tweenToContentId = 2;
    scroll->TestTween();
    Wait(1);
    EXPECT_FLOAT_EQ(Position(), 0.5f);
}
