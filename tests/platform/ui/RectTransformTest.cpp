/*
 * Checks how anchors, pivot, position, size, scale and rotation turn into screen rectangles, and
 * how the canvas scaler sets the root canvas's factor. Coordinates start at the top left with y
 * growing downwards, and the default canvas is 1080 x 1920. Changes to an ordinary transform are
 * read back at once, without a frame. Changes to the screen or the scaler are followed by
 * Canvas::ForceUpdateCanvases before the results are read.
 */
#include "platform/ui/RectTransform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace platform;
using namespace platform::ui;

namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01) << what;
}

void ExpectPoint(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
}

class RectTransformTest : public ::testing::Test {
protected:
    // Must stay above the canvas, whose initialiser uses it.
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
};

} // namespace

// The size is added to the span between the anchors, and the pivot is placed at the anchors'
// reference point plus the position. "stretched" spans the whole canvas: 1080 - 20 = 1060 wide,
// centred on 540, so it starts at 10. "bottom right" has its pivot in its lower right corner, 10
// in from the canvas's: 1080 - 10 - 100 = 970.
TEST_F(RectTransformTest, PlacesThePivotAtItsAnchoredPositionFromTheAnchors) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
        {"top left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"bottom right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}, {970, 1810, 100, 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1060, 1880}},
        {"top bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 200}, {0, 30, 1080, 200}},
    };
    for (const auto& c : cases) {
        GameObject* go = canvas->CreateChild(c.name);
        Transform& t = go->GetTransform();
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.localPosition = c.position;
        t.size = c.size;
        ExpectRect(RectTransform::WorldRect(*go), c.expected, c.name);
    }
}

// With y pointing down, the bottom corners have the larger y. The order is part of the contract,
// since callers pick corners by index.
TEST_F(RectTransformTest, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
    GameObject* go = test::MakeBox(canvas, "Box", {100, 200, 300, 100});
    const auto corners = RectTransform::WorldCorners(*go);
    ExpectPoint(corners[0], {100, 300}, "bottom left");
    ExpectPoint(corners[1], {100, 200}, "top left");
    ExpectPoint(corners[2], {400, 200}, "top right");
    ExpectPoint(corners[3], {400, 300}, "bottom right");

    // A quarter turn clockwise about the top-left pivot swings the top edge down the left side.
    go->GetTransform().localRotation = 90;
    const auto turned = RectTransform::WorldCorners(*go);
    // The pivot corner stays where it is. The top right corner's offset from it, (300, 0), turns
    // into (0, 300), and the bottom left's (0, 100) into (-100, 0).
    ExpectPoint(turned[1], {100, 200}, "turned top left");
    ExpectPoint(turned[2], {100, 500}, "turned top right");
    ExpectPoint(turned[0], {0, 200}, "turned bottom left");
}

TEST_F(RectTransformTest, ParentsScaleAndRotateChildrenAndScreenPointsMapBack) {
    GameObject* parent = test::MakeBox(canvas, "Parent", {500, 500, 200, 200});
    parent->GetTransform().localScale = {2, 2};
    GameObject* child = test::MakeBox(parent, "Child", {10, 10, 50, 50});
    // The parent's scale applies to the child's offset as well as its size: 500 + 2 * 10 = 520 and
    // 2 * 50 = 100.
    ExpectRect(RectTransform::WorldRect(*child), {520, 520, 100, 100}, "scaled child");
    EXPECT_TRUE(RectTransform::ContainsScreenPoint(*child, {570, 570}));
    EXPECT_FALSE(RectTransform::ContainsScreenPoint(*child, {515, 570}));
    // Mapping back undoes the scale: (540 - 520) / 2 = 10 and (560 - 520) / 2 = 20.
    ExpectPoint(RectTransform::ScreenPointToLocal(*child, {540, 560}), {10, 20}, "local point");

    // With a turned and scaled parent, the setter has to convert the world point into the parent's
    // space; reading it back proves that both directions agree.
    parent->GetTransform().localRotation = 30;
    RectTransform::SetWorldPosition(*child, {300, 900});
    ExpectPoint(RectTransform::WorldPosition(*child), {300, 900}, "moved in world");
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsStretchingAnchors) {
    GameObject* go = canvas->CreateChild("Bar");
    Transform& t = go->GetTransform();
    t.anchorMin = {0.25f, 0.5f};
    t.anchorMax = {0.75f, 0.5f};
    t.size = {0, 40};
    RectTransform::SetSizeWithCurrentAnchors(*go, Axis::Horizontal, 600);
    // The anchors already span half of 1080, which is 540, so the stored size is just the
    // remaining 600 - 540 = 60.
    EXPECT_FLOAT_EQ(t.size.x, 60);
    EXPECT_FLOAT_EQ(RectTransform::RectSize(*go).x, 600);
    EXPECT_EQ(t.anchorMin, (Vector2{0.25f, 0.5f}));
    // Both vertical anchors are at 0.5 and span nothing, so here the stored size is the full
    // height.
    RectTransform::SetSizeWithCurrentAnchors(*go, Axis::Vertical, 80);
    EXPECT_FLOAT_EQ(RectTransform::RectSize(*go).y, 80);
}

// Match 0 takes the width ratio to the 1080 x 1920 reference and match 1 the height ratio. A 1080
// x 2400 screen with match 1 gives 2400 / 1920 = 1.25, and the canvas is then 1080 / 1.25 = 864
// wide in its own units, while on screen it still covers all pixels.
TEST_F(RectTransformTest, RootCanvasCoversTheScreenScaledByItsScaler) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
        Vector2 canvasSize;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1, {1080, 1920}},
        {{540, 960}, 1, 0.5f, {1080, 1920}},
        {{1080, 2400}, 0, 1, {1080, 2400}},
        {{1080, 2400}, 1, 1.25f, {864, 1920}},
    };
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    for (const auto& c : cases) {
        Screen::Of(engine).SetSize(c.screen);
        scaler->matchWidthOrHeight = c.match;
        Canvas::ForceUpdateCanvases(engine);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), c.scale, 1e-4) << c.screen.y << " " << c.match;
        const Vector2 size = RectTransform::RectSize(*canvas);
        EXPECT_NEAR(size.x, c.canvasSize.x, 0.01);
        EXPECT_NEAR(size.y, c.canvasSize.y, 0.01);
        ExpectRect(RectTransform::WorldRect(*canvas), {0, 0, c.screen.x, c.screen.y}, "canvas on screen");
    }
}

TEST_F(RectTransformTest, TheRootCanvasSeesEveryChangeOfItsScaler) {
    // The factor is kept between frames and the canvas keeps its scaler at hand: each change below must show in
    // the next layout pass, on the root and on a canvas nested in it.
    Screen::Of(engine).SetSize({540, 960});
    GameObject* nested = test::MakeBox(canvas, "Nested", {0, 0, 100, 100});
    nested->AddComponent<Canvas>();
    CanvasScaler* scaler = canvas->AddComponent<CanvasScaler>();
    struct Case {
        const char* what;
        std::function<void()> change;
        float scale;
    };
    // The cases run in order on the same objects, and each starts from the state the one before
    // left behind, so they cannot be reordered or run alone. The lambdas capture by reference, so
    // later ones see the scaler pointer that earlier ones replaced.
    const Case cases[] = {
        {"the scaler added after the canvas woke", [] {}, 0.5f},
        {"the reference resolution",
         [&] {
             scaler->referenceResolution = {540, 960};
         },
         1},
        {"the match",
         [&] {
             // Height alone now decides: 960 / 960 = 1, where the width would give 540 / 1080 =
             // 0.5.
             scaler->referenceResolution = {1080, 960};
             scaler->matchWidthOrHeight = 1;
         },
         1},
        {"the screen",
         [&] {
             // The scaler is not touched here; the new height gives 1920 / 960 = 2.
             Screen::Of(engine).SetSize({1080, 1920});
         },
         2},
        {"the scaler disabled", [&] { scaler->SetEnabled(false); }, 1},
        {"the scaler enabled", [&] { scaler->SetEnabled(true); }, 2},
        {"the scaler destroyed",
         [&] {
             engine.DestroyImmediate(scaler);
             // The component is gone, so the pointer is cleared until the next case stores a new
             // one.
             scaler = nullptr;
         },
         1},
        {"a new scaler",
         [&] {
             scaler = canvas->AddComponent<CanvasScaler>();
             scaler->referenceResolution = {540, 960};
         },
         2},
        {"the canvas woken again on an object that held its scaler while asleep",
         [&] {
             // Only the Canvas component goes; the object and its scaler stay. The new Canvas is
             // added while the object is inactive, so it has to find a scaler that was there
             // before it woke.
             engine.DestroyImmediate(canvas->GetComponent<Canvas>());
             canvas->SetActive(false);
             canvas->AddComponent<Canvas>();
             scaler->referenceResolution = {1080, 960};
             // Halfway between width ratio 1080 / 1080 = 1 and height ratio 1920 / 960 = 2 the
             // factor is their geometric mean, the square root of 2, and not 1.5.
             scaler->matchWidthOrHeight = 0.5f;
             canvas->SetActive(true);
         },
         std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        c.change();
        Canvas::ForceUpdateCanvases(engine);
        EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), c.scale, 1e-4) << c.what;
        EXPECT_NEAR(nested->GetComponent<Canvas>()->ScaleFactor(), c.scale, 1e-4) << c.what;
        EXPECT_NEAR(canvas->GetTransform().localScale.x, c.scale, 1e-4) << c.what;
        // Canvas units times the factor must give back the screen's width in pixels.
        EXPECT_NEAR(RectTransform::RectSize(*canvas).x, Screen::Of(engine).Size().x / c.scale, 0.01) << c.what;
    }
}
