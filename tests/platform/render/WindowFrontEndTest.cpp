/*
 * Opens SDL windows under the dummy video driver and checks what they show, how the picture is
 * fitted and where pointer events land. The windowed tests build an engine with headless off, open
 * a WindowFrontEnd on it and call Step, which takes in queued SDL events and draws a frame.
 * Expected places are given in reference units and turned into window pixels through the viewport,
 * so the same points hold after a resize. Pixel reads need the renderer's viewport and scale reset
 * first.
 */
#include "platform/window/WindowFrontEnd.h"
#include "platform/ui/ScopedEnv.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTestScene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace platform;

namespace {

EngineOptions WindowOptions() {
    EngineOptions options;
    options.headless = false;
    options.clock = std::make_shared<ManualClock>();
    return options;
}

// Cuts the point down to a whole pixel and reads a one-by-one rectangle; the pitch of 4 is the
// size of that single ARGB8888 pixel. The mask drops alpha, so opaque red 0xFFFF0000 is compared
// as 0xFF0000. The caller must have cleared the viewport and set the scale to 1, or the point is
// not counted in window pixels.
Uint32 PixelAt(SDL_Renderer* renderer, Vector2 windowPoint) {
    Uint32 pixel = 0;
    const SDL_Rect at{static_cast<int>(windowPoint.x), static_cast<int>(windowPoint.y), 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
    return pixel & 0xFFFFFF;
}

// Queues the event instead of delivering it, so the window sees it in the next Step. The fields
// not set here stay zero.
void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

} // namespace

TEST(WindowFrontEnd, ShowsTheWidgetTreeEachFrame) {
    // SDL picks its driver when video starts, so this must stand before the window opens. Being
    // declared first, it is also undone last, after the window and engine are gone.
    test::ScopedEnv driver("SDL_VIDEODRIVER", "dummy"); // a window without a display, as in CI
    Engine engine(WindowOptions());
    GameObject* canvas = test::MakeCanvas(engine);
    test::MakeImage(canvas, "Red", {100, 100, 400, 400}, {1, 0, 0, 1});

    WindowFrontEnd window(engine);
    std::string error;
    ASSERT_TRUE(window.Open("test", error)) << error;
    window.Step(test::Step);
    // Read the shown frame back in window pixels, where the viewport says the reference points are.
    const input::ReferenceViewport view = window.Viewport();
    SDL_RenderSetViewport(window.Renderer(), nullptr);
    SDL_RenderSetScale(window.Renderer(), 1, 1);
    EXPECT_EQ(PixelAt(window.Renderer(), view.ToWindow({300, 300})), 0xFF0000u);
    EXPECT_EQ(PixelAt(window.Renderer(), view.ToWindow({800, 800})), 0x282C34u) << "the background";
}

TEST(WindowFrontEnd, OpensInPortraitAtMostNineTenthsOfTheUsableScreen) {
    // The size is nine tenths of the deciding side, with the other side from 9:16 and cut to whole
    // pixels: 1040 gives 936 high and 526.5, so 526, wide; 500 gives 450 wide and 800 high.
    const struct {
        int usableW, usableH;
        WindowSize expected;
    } cases[] = {
        {1920, 1040, {526, 936}}, // a landscape desktop: the height decides
        {500, 1000, {450, 800}},  // a narrow screen: the width decides
        {0, 0, {540, 960}},       // the display could not be asked
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortraitWindowSize(c.usableW, c.usableH), c.expected) << c.usableW << "x" << c.usableH;

    test::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    Engine engine(WindowOptions());
    WindowFrontEnd window(engine);
    std::string error;
    ASSERT_TRUE(window.Open("test", error)) << error;
    const input::ReferenceViewport& view = window.Viewport();
    // The tolerance leaves room for whole-pixel sizes: 526 by 936 is about 0.562, not exactly
    // 0.5625.
    EXPECT_NEAR(view.windowSize.x / view.windowSize.y, 9.0 / 16.0, 0.01);
    EXPECT_TRUE(SDL_GetWindowFlags(SDL_RenderGetWindow(window.Renderer())) & SDL_WINDOW_RESIZABLE);
}

TEST(WindowFrontEnd, PointerLandsWhereTheReferencePointIsDrawnAfterAResize) {
    test::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    Engine engine(WindowOptions());
    WindowFrontEnd window(engine);
    std::string error;
    ASSERT_TRUE(window.Open("test", error)) << error;
    // Wider than 9:16, so bars at the sides.
    SDL_SetWindowSize(SDL_RenderGetWindow(window.Renderer()), 800, 600);
    window.Step(test::Step);
    const input::ReferenceViewport& view = window.Viewport();
    ASSERT_EQ(view.windowSize.x, 800);
    ASSERT_GT(view.offsetX, 0);

    const Vector2 target{1000, 1800};
    const Vector2 at = view.ToWindow(target);
    // At 800x600 the scale is 600/1920 = 0.3125, so the picture is 337.5 wide with a bar of about
    // 231 on each side. The target falls near (543.75, 562.5) and is rounded to a whole point,
    // which moves it by up to half a point, or 1.6 reference units. Press and release are both
    // queued before one Step so that they arrive in the same frame.
    PushButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    PushButton(SDL_MOUSEBUTTONUP, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    window.Step(test::Step);
    const auto& events = engine.GetInput().PointerEventsThisFrame();
    ASSERT_EQ(events.size(), 2u);
    // One window point is a little over three reference units here.
    EXPECT_NEAR(events[0].position.x, target.x, 4);
    EXPECT_NEAR(events[0].position.y, target.y, 4);
    EXPECT_EQ(events[1].type, PointerEvent::Type::Up);
}

namespace {

// The shown pixel at a reference point, read without disturbing the window's fit.
Uint32 ShownAt(const WindowFrontEnd& window, Vector2 reference) {
    SDL_Renderer* renderer = window.Renderer();
    SDL_Rect view{};
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetViewport(renderer, &view);
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
    const Uint32 pixel = PixelAt(renderer, window.Viewport().ToWindow(reference));
    // The scale goes back before the viewport because SDL takes the viewport rectangle in scaled
    // units; set while the scale is still 1, it would cover the wrong area.
    SDL_RenderSetScale(renderer, scaleX, scaleY);
    SDL_RenderSetViewport(renderer, &view);
    return pixel;
}

} // namespace

TEST(WindowFrontEnd, DrawsTheStillLayersFromACacheThatFollowsTheirChanges) {
    test::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    Engine engine(WindowOptions());
    GameObject* canvas = test::MakeCanvas(engine);
    ui::Image* floor = test::MakeImage(canvas, "Floor", {0, 0, 1080, 1920}, {0, 0.5f, 0, 1});
    ui::Image* cell = test::MakeImage(canvas, "Cell", {100, 100, 300, 300}, {1, 1, 1, 1});
    ui::Image* piece = test::MakeImage(canvas, "Piece", {600, 600, 200, 200}, {1, 0, 0, 1});
    (void)floor;

    WindowFrontEnd window(engine);
    std::string error;
    ASSERT_TRUE(window.Open("test", error)) << error;
    // Without the cache the count of cached elements further down could not rise above zero, so
    // the test stops here.
    ASSERT_TRUE(window.Ui()->cacheStillLayers) << "the software renderer draws into textures";

    struct Step {
        const char* what;
        std::function<void()> change;
        Uint32 cellColour;
    };
    // The steps build on each other: the blue cell lasts through the resize, and the 800x600
    // window stays for the last step and for the check of the bars.
    const Step steps[] = {
        {"the piece moves", [] {}, 0xFFFFFFu},
        {"a still layer changes colour", [&] { cell->color = {0, 0, 1, 1}; }, 0x0000FFu},
        {"the window is resized",
         [&] { SDL_SetWindowSize(SDL_RenderGetWindow(window.Renderer()), 800, 600); }, 0x0000FFu},
        {"the renderer lost its target textures",
         [&] {
             // The new colour makes the expected pixel differ from all earlier steps, so an old
             // cached picture cannot pass.
             cell->color = {1, 1, 0, 1};
             SDL_Event e{};
             e.type = SDL_RENDER_TARGETS_RESET;
             SDL_PushEvent(&e);
         },
         0xFFFF00u},
    };
    float x = 600;
    for (const Step& step : steps) {
        step.change();
        // The piece on top moves every frame, so every frame is drawn over a bottom that holds still.
        for (int frame = 0; frame < 5; ++frame) {
            // Ten units per step: x is 610 after the first and 620 after the second. The piece is
            // 200 wide, so x + 100 is its middle and x - 20 lies just left of it.
            x += 2;
            piece->GetTransform().localPosition = {x, 600};
            window.Step(test::Step);
        }
        EXPECT_GT(window.Ui()->CachedStillElements(), 0u) << step.what;
        EXPECT_EQ(ShownAt(window, {250, 250}), step.cellColour) << step.what;
        EXPECT_EQ(ShownAt(window, {x + 100, 700}), 0xFF0000u) << step.what << ": the piece where it is now";
        // Half green comes out as 0x80, since 0.5 of 255 rounds to 128.
        EXPECT_EQ(ShownAt(window, {x - 20, 700}), 0x008000u) << step.what << ": the floor where the piece was";
    }
    // Wider than 9:16 now: the bars beside the picture are the background, not an old frame.
    const Vector2 bar = window.Viewport().ToReference({2, 300});
    // A negative reference x proves that the window point really lies in the left bar: (2 -
    // 231.25) / 0.3125 is about -734.
    ASSERT_LT(bar.x, 0);
    SDL_RenderSetViewport(window.Renderer(), nullptr);
    SDL_RenderSetScale(window.Renderer(), 1, 1);
    EXPECT_EQ(PixelAt(window.Renderer(), {2, 300}), 0x282C34u);
}

TEST(WindowFrontEnd, StepsSlowerWhileOnlyASmallPartPulsesAndAtFullRateAgainOnABigChange) {
    test::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    Engine engine(WindowOptions());
    GameObject* canvas = test::MakeCanvas(engine);
    ui::Image* floor = test::MakeImage(canvas, "Floor", {0, 0, 1080, 1920}, {0, 0.5f, 0, 1});
    ui::Image* hint = test::MakeImage(canvas, "Hint", {400, 800, 120, 120}, {1, 1, 1, 1});
    WindowFrontEnd window(engine);
    std::string error;
    ASSERT_TRUE(window.Open("test", error)) << error;
    for (int frame = 0; frame < 40; ++frame)
        window.Step(test::Step);
    ASSERT_EQ(window.StepRate(), 10) << "a picture that holds still rests";

    // A hint pulses: a small part of the picture changes every step.
    int frame = 0;
    // The frame counter lives outside the lambda, so the sine wave runs on smoothly from one call
    // to the next. The size swings between 110 and 130.
    const auto pulse = [&](int steps) {
        for (int i = 0; i < steps; ++i, ++frame) {
            const float size = 120 + 10 * std::sin(static_cast<float>(frame) * 0.3f);
            hint->GetTransform().localScale = {size / 120, size / 120};
            window.Step(test::Step);
        }
    };
    pulse(10);
    EXPECT_EQ(window.StepRate(), 60) << "a change runs at full rate at first";
    pulse(60);
    EXPECT_EQ(window.StepRate(), 20) << "a second of only a small part changing";
    // The floor covers the whole 1080x1920 picture, while the hint's 120x120 is under one percent
    // of it. That difference in changed area is what should bring the full rate back after a
    // single step.
    floor->color = {0.5f, 0, 0, 1};
    pulse(1);
    EXPECT_EQ(window.StepRate(), 60) << "the whole picture changed";
}
