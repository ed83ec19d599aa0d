#include "platform/window/WindowFrontEnd.h"
#include "platform/ui/ScopedEnv.h"
#include "platform/ui/UiTestScene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(WindowFrontEnd, ShowsTheWidgetTreeEachFrame) {
    test::ScopedEnv driver("SDL_VIDEODRIVER", "dummy"); // a window without a display, as in CI
    EngineOptions options;
    options.headless = false;
    options.clock = std::make_shared<ManualClock>();
    Engine engine(options);
    GameObject* canvas = test::MakeCanvas(engine);
    test::MakeImage(canvas, "Red", {100, 100, 400, 400}, {1, 0, 0, 1});

    WindowFrontEnd window(engine);
    std::string error;
    ASSERT_TRUE(window.Open("test", error)) << error;
    window.Step(test::Step);
    // Read the shown frame back in window pixels (half the reference size).
    SDL_RenderSetLogicalSize(window.Renderer(), 0, 0);
    Uint32 inside = 0, outside = 0;
    const SDL_Rect a{150, 150, 1, 1}, b{400, 400, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(window.Renderer(), &a, SDL_PIXELFORMAT_ARGB8888, &inside, 4), 0) << SDL_GetError();
    ASSERT_EQ(SDL_RenderReadPixels(window.Renderer(), &b, SDL_PIXELFORMAT_ARGB8888, &outside, 4), 0);
    EXPECT_EQ(inside & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(outside & 0xFFFFFF, 0x282C34u) << "the background";
}
