// The headless renderer keeps the part of the picture that held still in one cached texture: frames drawn
// through the cache look exactly like the same state drawn afresh, whether what changes lies on top of the
// still part, inside it, or the screen changes size; a window frame is drawn only when its picture changed; and a
// picture whose size keeps changing is drawn from one texture until it holds still; a window that keeps its
// picture is shown again only where it changed, and drawn only there where that looks the same as drawing it
// whole.
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

struct Picture {
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
    Image* floor = test::MakeImage(canvas, "Floor", {0, 0, 1080, 1920}, {0.2f, 0.5f, 0.3f, 1});
    Image* cell = test::MakeImage(canvas, "Cell", {100, 100, 300, 300}, {0.9f, 0.9f, 0.9f, 1});
    Image* glass = test::MakeImage(canvas, "Glass", {200, 200, 300, 300}, {0.1f, 0.1f, 0.8f, 0.5f});
    Image* piece = test::MakeImage(canvas, "Piece", {600, 600, 200, 200}, {1, 0, 0, 1});
};

// Every probed pixel of the two drawings is the same.
void ExpectSamePicture(const render::HeadlessRenderer& a, const render::HeadlessRenderer& b, const std::string& what) {
    ASSERT_EQ(a.Width(), b.Width()) << what;
    for (int y = 0; y < a.Height(); y += 37)
        for (int x = 0; x < a.Width(); x += 41) {
            const Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            ASSERT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a) << what << " at " << x << "," << y;
        }
}

} // namespace

TEST(StillLayers, FramesDrawnThroughTheCacheMatchAFreshDrawingOfTheSameState) {
    struct Case {
        const char* what;
        std::function<void(Picture&)> change;
    };
    const Case cases[] = {
        {"nothing changes", [](Picture&) {}},
        {"the top piece moves",
         [](Picture& s) {
             s.piece->GetTransform().localPosition = {650, 700};
         }},
        {"the top piece changes colour",
         [](Picture& s) {
             s.piece->color = {0, 1, 0, 1};
         }},
        {"a still layer changes colour",
         [](Picture& s) {
             s.cell->color = {0.3f, 0.3f, 0.3f, 1};
         }},
        {"the bottom layer is hidden", [](Picture& s) { s.floor->GetGameObject().SetActive(false); }},
        {"a half-transparent layer fades", [](Picture& s) { s.glass->color.a = 0.2f; }},
        {"the screen changes size",
         [](Picture& s) {
             Screen::Of(s.engine).SetSize({720, 1280});
         }},
    };
    for (const Case& c : cases) {
        Picture scene;
        render::HeadlessRenderer cached;
        std::string error;
        // Enough still frames for the cache to be made and used, then the change, then more frames.
        for (int frame = 0; frame < 4; ++frame) {
            test::Frames(scene.engine);
            ASSERT_TRUE(cached.Draw(scene.engine, error)) << error;
        }
        c.change(scene);
        for (int frame = 0; frame < 4; ++frame) {
            test::Frames(scene.engine);
            ASSERT_TRUE(cached.Draw(scene.engine, error)) << error;
            render::HeadlessRenderer fresh;
            ASSERT_TRUE(fresh.Draw(scene.engine, error)) << error;
            ExpectSamePicture(cached, fresh, std::string(c.what) + ", frame " + std::to_string(frame));
        }
    }
}

TEST(StillLayers, WhatHoldsStillAboveALayerThatKeepsChangingIsCachedUnlessItReachesIntoIt) {
    // The cell under the glass changes every frame. The glass over it is drawn every frame with it; the piece and
    // the label above, apart from both, come from the cache (the label by where its letters land, not by the line
    // of reach round its box); every frame looks as a fresh drawing of the same state, the changing parts drawn
    // over the cache copied back only where the last frame drew over it.
    struct Case {
        const char* what;
        std::function<void(Picture&, int)> change; // each frame
        std::optional<size_t> cachedElements;      // at the end: the floor, and the piece and label where apart
    };
    const Case cases[] = {
        {"the cell changes colour",
         [](Picture& s, int frame) { s.cell->color = {0.1f * static_cast<float>(frame % 8), 0.9f, 0.9f, 1}; }, 3},
        {"the cell moves",
         [](Picture& s, int frame) {
             s.cell->GetTransform().localPosition = {100.0f + 7.0f * static_cast<float>(frame % 5), 100};
         },
         3},
        {"the cell grows over the label and the piece",
         [](Picture& s, int frame) {
             const float scale = 1.0f + 0.2f * static_cast<float>(frame);
             s.cell->GetTransform().localScale = {scale, scale};
         },
         0}, // the floor alone is not worth a cache
        {"the cell is dragged over the label and the piece and back",
         [](Picture& s, int frame) {
             s.cell->GetTransform().localPosition = {100.0f + 90.0f * static_cast<float>(frame % 7),
                                                     100.0f + 80.0f * static_cast<float>(frame % 7)};
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        Picture scene;
        auto* label = test::MakeBox(scene.canvas, "Label", {90, 430, 500, 60})->AddComponent<Text>();
        label->text = "12";
        label->fontSize = 40;
        render::HeadlessRenderer cached;
        std::string error;
        size_t cachedAtEnd = 0;
        // Long enough for the same elements to hold still a while, and the cache to hold those above the change.
        for (int frame = 0; frame < 40; ++frame) {
            c.change(scene, frame);
            test::Frames(scene.engine);
            ASSERT_TRUE(cached.Draw(scene.engine, error)) << error;
            render::HeadlessRenderer fresh;
            ASSERT_TRUE(fresh.Draw(scene.engine, error)) << error;
            ExpectSamePicture(cached, fresh, std::string(c.what) + ", frame " + std::to_string(frame));
            cachedAtEnd = cached.Renderer()->CachedStillElements();
        }
        if (c.cachedElements) {
            EXPECT_EQ(cachedAtEnd, *c.cachedElements) << c.what;
        }
    }
}

TEST(StillLayers, AWindowFrameIsDrawnOnlyWhenThePictureChanged) {
    Picture scene;
    render::HeadlessRenderer headless;
    std::string error;
    ASSERT_TRUE(headless.Draw(scene.engine, error)) << error;
    render::UiRenderer& ui = *headless.Renderer();
    struct Step {
        const char* what;
        std::function<void(Picture&)> change;
        bool drawn;
    };
    const Step steps[] = {
        {"the first frame", [](Picture&) {}, true},
        {"nothing changed", [](Picture&) {}, false},
        {"still nothing", [](Picture&) {}, false},
        {"a piece moved",
         [](Picture& s) {
             s.piece->GetTransform().localPosition = {610, 600};
         },
         true},
        {"a fill went on", [](Picture& s) { s.cell->color.a = 0.9f; }, true},
        {"a piece hidden", [](Picture& s) { s.piece->GetGameObject().SetActive(false); }, true},
        {"after the change, still", [](Picture&) {}, false},
    };
    for (const Step& step : steps) {
        step.change(scene);
        test::Frames(scene.engine);
        EXPECT_EQ(ui.DrawIfChanged(scene.engine), step.drawn) << step.what;
    }
}

TEST(StillLayers, APictureWhoseSizeKeepsChangingIsDrawnFromOneTextureUntilItHoldsStill) {
    Picture scene;
    Image* badge = test::MakeImage(scene.canvas, "Badge", {300, 900, 200, 200});
    badge->sprite = "circle";
    render::HeadlessRenderer cached;
    std::string error;
    ASSERT_TRUE(cached.Draw(scene.engine, error)) << error;
    // A scale tween: a new size every frame.
    ASSERT_TRUE(cached.Draw(scene.engine, error)) << error;
    size_t texturesWhileGrowing = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        const float scale = 1.0f + 0.02f * static_cast<float>(frame);
        badge->GetTransform().localScale = {scale, scale};
        test::Frames(scene.engine);
        ASSERT_TRUE(cached.Draw(scene.engine, error)) << error;
        if (frame == 3)
            texturesWhileGrowing = cached.Renderer()->TextureCount();
    }
    EXPECT_EQ(cached.Renderer()->TextureCount(), texturesWhileGrowing)
        << "no new texture for each new size once the size keeps changing";
    // It holds still: a few frames later it looks exactly as a fresh drawing of the same state.
    for (int frame = 0; frame < 5; ++frame) {
        test::Frames(scene.engine);
        ASSERT_TRUE(cached.Draw(scene.engine, error)) << error;
    }
    render::HeadlessRenderer fresh;
    ASSERT_TRUE(fresh.Draw(scene.engine, error)) << error;
    ExpectSamePicture(cached, fresh, "held still after growing");
}

TEST(StillLayers, AWindowThatKeepsItsPictureIsShownAgainOnlyWhereItChanged) {
    // The boxes to show again cover where a changed element was and where it is (a margin for filtering
    // around), stay apart for changes far from each other, and are the whole picture where most changed.
    struct Step {
        const char* what;
        std::function<void(Picture&)> change;
        std::vector<SDL_Rect> inside;  // each must lie within one shown box
        std::vector<SDL_Rect> outside; // none may touch a shown box
        bool whole;
    };
    const Step steps[] = {
        {"a piece moved",
         [](Picture& s) {
             s.piece->GetTransform().localPosition = {650, 600};
         },
         {{600, 600, 250, 200}},
         {{0, 0, 500, 500}, {0, 1000, 1080, 900}},
         false},
        {"two far apart changed colour",
         [](Picture& s) {
             s.cell->color = {0.3f, 0.3f, 0.3f, 1};
             s.piece->color = {0, 1, 0, 1};
         },
         {{100, 100, 300, 300}, {650, 600, 200, 200}},
         {{450, 450, 100, 100}, {0, 1000, 1080, 900}},
         false},
        {"the floor under everything changed",
         [](Picture& s) {
             s.floor->color = {0, 0, 0, 1};
         },
         {},
         {},
         true},
    };
    Picture scene;
    render::HeadlessRenderer headless;
    std::string error;
    ASSERT_TRUE(headless.Draw(scene.engine, error)) << error;
    render::UiRenderer& ui = *headless.Renderer();
    ui.findChangedAreas = true;
    test::Frames(scene.engine);
    ui.DrawIfChanged(scene.engine);
    for (const Step& step : steps) {
        step.change(scene);
        test::Frames(scene.engine);
        ASSERT_TRUE(ui.DrawIfChanged(scene.engine)) << step.what;
        const std::vector<SDL_Rect>& shown = ui.LastChangedAreas();
        if (step.whole) {
            ASSERT_EQ(shown.size(), 1u) << step.what;
            EXPECT_TRUE(shown[0].x == 0 && shown[0].y == 0 && shown[0].w == headless.Width() &&
                        shown[0].h == headless.Height())
                << step.what;
            continue;
        }
        EXPECT_EQ(shown.size(), step.inside.size()) << step.what;
        for (const SDL_Rect& r : step.inside)
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                    [&](const SDL_Rect& s) {
                                        SDL_Rect both{};
                                        return SDL_IntersectRect(&s, &r, &both) && SDL_RectEquals(&both, &r);
                                    }))
                << step.what << ": " << r.x << "," << r.y << " not shown again";
        for (const SDL_Rect& r : step.outside)
            for (const SDL_Rect& s : shown)
                EXPECT_FALSE(SDL_HasIntersection(&s, &r)) << step.what << ": shown again at " << s.x << "," << s.y;
    }
}

TEST(StillLayers, AChangeOfWhatShowsNothingIsNeitherDrawnNorShown) {
    // A faded-out bubble and a clear tap catcher over the board: their changes put no pixel anywhere, so a
    // window that keeps its picture draws nothing for them; once one shows, its box is drawn and shown.
    Picture scene;
    Image* bubble = test::MakeImage(scene.canvas, "Bubble", {100, 1200, 800, 300}, {1, 1, 1, 0});
    bubble->sprite = "circle";
    auto* words = test::MakeBox(scene.canvas, "Words", {150, 1300, 700, 80})->AddComponent<Text>();
    words->text = "Tap to go on";
    words->fontSize = 50;
    words->color = {0, 0, 0, 0};
    Image* catcher = test::MakeImage(scene.canvas, "Catcher", {0, 0, 1080, 1920}, Color::Clear());
    catcher->sprite = "circle";
    render::HeadlessRenderer headless;
    std::string error;
    ASSERT_TRUE(headless.Draw(scene.engine, error)) << error;
    render::UiRenderer& ui = *headless.Renderer();
    ui.cacheStillLayers = true;
    ui.findChangedAreas = true;
    for (int frame = 0; frame < 4; ++frame) {
        test::Frames(scene.engine);
        ui.DrawIfChanged(scene.engine);
    }
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
        SDL_Rect inside; // lies within a shown box, when drawn
    };
    const Step steps[] = {
        {"the faded bubble moves",
         [&] {
             bubble->GetTransform().localPosition = {120, 1180};
         },
         false,
         {}},
        {"the clear catcher grows",
         [&] {
             catcher->GetTransform().localScale = {1.1f, 1.1f};
         },
         false,
         {}},
        {"the faded words change", [&] { words->text = "Tap again"; }, false, {}},
        {"the bubble fades in", [&] { bubble->color.a = 0.6f; }, true, {120, 1180, 800, 300}},
        {"the words show", [&] { words->color.a = 1; }, true, {150, 1300, 700, 80}},
    };
    for (const Step& step : steps) {
        step.change();
        test::Frames(scene.engine);
        ASSERT_EQ(ui.DrawIfChanged(scene.engine), step.drawn) << step.what;
        if (!step.drawn)
            continue;
        const std::vector<SDL_Rect>& shown = ui.LastChangedAreas();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const SDL_Rect& s) {
            SDL_Rect both{};
            return SDL_IntersectRect(&s, &step.inside, &both) && SDL_RectEquals(&both, &step.inside);
        })) << step.what;
        render::HeadlessRenderer fresh;
        ASSERT_TRUE(fresh.Draw(scene.engine, error)) << error;
        ExpectSamePicture(headless, fresh, step.what);
    }
}

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A window's surface drawn by SDL's software renderer at a fit, as the window draws it.
struct FittedTarget {
    FittedTarget(int width, int height, const SDL_Rect& picture, float scale)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          sdl(SDL_CreateSoftwareRenderer(surface.get())), ui(sdl) {
        ui.SetFit(picture, scale);
    }
    ~FittedTarget() { SDL_DestroyRenderer(sdl); }
    Uint32 At(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x] &
               0xFFFFFF;
    }
    Surface surface;
    SDL_Renderer* sdl;
    render::UiRenderer ui;
};

// A window's size, and where and at what scale the picture lies in it.
struct Fit {
    int width, height;
    SDL_Rect picture;
    float scale;
};

// Twelve steps of the picture pulsing in size, drawn by a window that draws only inside its changed boxes and,
// beside it, by one that draws each whole (a picture that keeps changing size is drawn from the texture it had
// when that began, so both follow the same history): every pixel of the two must match at every step.
// `drawnInPart` sees each step the first drew inside its boxes; the count of those steps is returned.
int PulseMatchingWholeDrawings(Engine& engine, Image& pulse, const Fit& fit, const std::string& what,
                               const std::function<void(const render::UiRenderer&, int)>& drawnInPart) {
    FittedTarget window(fit.width, fit.height, fit.picture, fit.scale);
    window.ui.cacheStillLayers = true;
    window.ui.findChangedAreas = true;
    FittedTarget whole(fit.width, fit.height, fit.picture, fit.scale);
    int inPart = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const float size = 1.0f + 0.08f * std::sin(static_cast<float>(frame) * 0.9f);
        pulse.GetTransform().localScale = {size, size};
        test::Frames(engine);
        window.ui.DrawIfChanged(engine);
        whole.ui.DrawIfChanged(engine);
        SDL_RenderFlush(window.sdl);
        SDL_RenderFlush(whole.sdl);
        if (window.ui.LastDrawnInPart()) {
            ++inPart;
            drawnInPart(window.ui, frame);
        }
        int wrong = 0;
        std::string first;
        for (int y = 0; y < fit.height; ++y)
            for (int x = 0; x < fit.width; ++x)
                if (window.At(x, y) != whole.At(x, y) && wrong++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y);
        EXPECT_EQ(wrong, 0) << what << ", frame " << frame << ": first at " << first;
        if (wrong > 0)
            break;
    }
    return inPart;
}

} // namespace

TEST(StillLayers, AWindowDrawnOnlyInsideItsChangedBoxesLooksAsIfDrawnWhole) {
    // A board at rest under a top bar, with a picture that pulses over its neighbour and a label beside it:
    // at window scales that are not whole, and with bars beside the picture, every step drawn only inside
    // its boxes leaves the surface exactly as a whole drawing of the same state does.
    const Fit fits[] = {
        {648, 1152, {0, 0, 1080, 1920}, 0.6f},
        {594, 1056, {0, 0, 1080, 1920}, 0.55f},
        {800, 600, {740, 0, 1080, 1920}, 0.3125f},
    };
    for (const Fit& fit : fits) {
        Engine engine;
        GameObject* canvas = test::MakeCanvas(engine);
        test::MakeImage(canvas, "Floor", {0, 0, 1080, 1920}, {0.2f, 0.5f, 0.3f, 1});
        for (int i = 0; i < 6; ++i)
            test::MakeImage(canvas, "Cell" + std::to_string(i), {100.5f + 150 * i, 803.3f, 140, 140}, {1, 1, 1, 1})
                ->sprite = "cell";
        Image* pulse = test::MakeImage(canvas, "Pulse", {251.7f, 801.1f, 150, 150}, {1, 0.8f, 0.2f, 1});
        pulse->sprite = "circle";
        test::MakeImage(canvas, "Neighbour", {390.2f, 810.9f, 130, 130}, {0.2f, 0.4f, 1, 1})->sprite = "circle";
        auto* label = test::MakeBox(canvas, "Label", {600, 1000, 400, 90})->AddComponent<Text>();
        label->text = "Level 5";
        label->fontSize = 60;
        test::MakeImage(canvas, "TopBar", {0, 0, 1080, 160}, {0.1f, 0.1f, 0.1f, 0.8f});
        const std::string what = "scale " + std::to_string(fit.scale);
        const int inPart = PulseMatchingWholeDrawings(engine, *pulse, fit, what, [](const render::UiRenderer&, int) {});
        EXPECT_GT(inPart, 6) << what << ": the pulse's steps are drawn inside their boxes";
    }
}

TEST(StillLayers, APulseUnderAShadeMarksOnlyItsOwnBoxAndLeavesTheLabelsItCutsAsAWholeDrawingDoes) {
    // The board's hint pulsing an item lifted above the tutorial's shade: pictures and labels that reach into
    // the pulse's box are drawn whole aside, the box alone taken over, so the box shown again stays the
    // pulse's own while every pixel matches a whole drawing of the same state.
    struct Case {
        const char* what;
        Rect label;         // a label lifted with the item, reaching into the pulse's box or not
        Rect neighbour;     // a lifted picture beside the pulse
        SDL_Rect untouched; // in our units: a part of what reaches in, far from the pulse, never shown again
    };
    const Case cases[] = {
        {"a long label cut by the pulse", {300, 900, 700, 60}, {700, 300, 130, 130}, {820, 880, 150, 100}},
        {"a picture that reaches in", {600, 1500, 300, 60}, {380, 780, 400, 400}, {650, 1050, 120, 120}},
        {"both at once", {300, 900, 700, 60}, {380, 650, 400, 250}, {820, 880, 150, 100}},
    };
    const Fit fits[] = {
        {594, 1056, {0, 0, 1080, 1920}, 0.55f},
        {800, 600, {740, 0, 1080, 1920}, 0.3125f},
    };
    for (const Case& c : cases)
        for (const Fit& fit : fits) {
            Engine engine;
            GameObject* canvas = test::MakeCanvas(engine);
            test::MakeImage(canvas, "Floor", {0, 0, 1080, 1920}, {0.2f, 0.5f, 0.3f, 1});
            for (int i = 0; i < 6; ++i)
                test::MakeImage(canvas, "Cell" + std::to_string(i), {100.5f + 150 * i, 803.3f, 140, 140})->sprite =
                    "cell";
            test::MakeImage(canvas, "Shade", {0, 0, 1080, 1920}, {0, 0, 0, 0.69f});
            test::MakeImage(canvas, "Neighbour", c.neighbour, {0.2f, 0.4f, 1, 1})->sprite = "circle";
            Image* pulse = test::MakeImage(canvas, "Pulse", {251.7f, 801.1f, 150, 150}, {1, 0.8f, 0.2f, 1});
            pulse->sprite = "circle";
            auto* label = test::MakeBox(canvas, "Label", c.label)->AddComponent<Text>();
            label->text = "Merge the two drops of water";
            label->fontSize = 44;

            const std::string what = std::string(c.what) + " at scale " + std::to_string(fit.scale);
            const SDL_Rect far{fit.picture.x + static_cast<int>(c.untouched.x * fit.scale),
                               fit.picture.y + static_cast<int>(c.untouched.y * fit.scale),
                               static_cast<int>(c.untouched.w * fit.scale),
                               static_cast<int>(c.untouched.h * fit.scale)};
            const int inPart =
                PulseMatchingWholeDrawings(engine, *pulse, fit, what, [&](const render::UiRenderer& ui, int frame) {
                    for (const SDL_Rect& shown : ui.LastChangedAreas())
                        EXPECT_FALSE(SDL_HasIntersection(&shown, &far))
                            << what << ", frame " << frame << ": shown again at " << shown.x << "," << shown.y << " "
                            << shown.w << "x" << shown.h;
                });
            EXPECT_GT(inPart, 6) << what << ": the pulse's steps are drawn inside its box";
        }
}
