// Translucent boxes blended by our own loop into a software surface look as SDL's software renderer draws
// them: the loop alone against SDL's filled rectangle over a table of colours, alphas, boxes, clips and both
// modes, and the headless renderer's drawing of a scene of translucent boxes (a full-screen shade, boxes at
// fractions of pixels, off the screen, in a scroll view, an added light) against the same scene drawn by SDL.
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SoftwareFill.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Material.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace platform;
using namespace platform::ui;

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Uint32& PixelOf(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// A surface whose pixels run through every channel value, each channel differently, its alpha too.
Surface Pattern(int width, int height) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Uint32 i = static_cast<Uint32>(y * width + x);
            PixelOf(s.get(), x, y) =
                ((255 - i * 7 % 256) << 24) | ((i % 256) << 16) | ((i * 3 % 256) << 8) | (255 - i * 5 % 256);
        }
    return s;
}

// The largest difference of one channel between the two surfaces, and where.
int WorstDifference(SDL_Surface* a, SDL_Surface* b, std::string& where) {
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = std::abs(static_cast<int>((PixelOf(a, x, y) >> shift) & 255) -
                                       static_cast<int>((PixelOf(b, x, y) >> shift) & 255));
                if (d > worst) {
                    worst = d;
                    where = std::to_string(x) + "," + std::to_string(y) + " channel " + std::to_string(shift / 8);
                }
            }
    return worst;
}

} // namespace

TEST(SoftwareFill, BlendsAndAddsAsSdlsFilledRectangleOverATableOfColoursAlphasBoxesAndClips) {
    struct Colour {
        Uint8 r, g, b, a;
    };
    const Colour colours[] = {{0, 0, 0, 176},     {255, 255, 255, 1}, {255, 0, 128, 127},  {17, 200, 99, 128},
                              {250, 250, 5, 254}, {90, 60, 30, 64},   {255, 255, 255, 255}};
    const SDL_Rect boxes[] = {{0, 0, 64, 48},   {5, 7, 20, 11}, {-10, -3, 30, 20},
                              {50, 40, 40, 40}, {63, 47, 1, 1}, {70, 10, 5, 5}};
    const SDL_Rect clips[] = {{0, 0, 0, 0}, {3, 4, 30, 30}, {40, 0, 100, 20}};
    for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD})
        for (const Colour& c : colours)
            for (const SDL_Rect& box : boxes)
                for (const SDL_Rect& clip : clips) {
                    const bool clipped = clip.w > 0;
                    const std::string what =
                        std::string(mode == SDL_BLENDMODE_ADD ? "add" : "blend") + " rgba " + std::to_string(c.r) +
                        "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) + " box " +
                        std::to_string(box.x) + "," + std::to_string(box.y) + " " + std::to_string(box.w) + "x" +
                        std::to_string(box.h) + (clipped ? " clipped" : "");
                    Surface reference = Pattern(64, 48), ours = Pattern(64, 48);
                    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(reference.get());
                    ASSERT_NE(sdl, nullptr) << SDL_GetError();
                    SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
                    SDL_SetRenderDrawBlendMode(sdl, mode);
                    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
                    SDL_RenderFillRect(sdl, &box);
                    SDL_RenderFlush(sdl);
                    SDL_DestroyRenderer(sdl);
                    ASSERT_TRUE(render::FillSoftwareSurface(
                        ours.get(), box, clipped ? &clip : nullptr, c.r, c.g, c.b, c.a,
                        mode == SDL_BLENDMODE_ADD ? render::SoftwareBlend::Add : render::SoftwareBlend::Blend));
                    std::string where;
                    EXPECT_LE(WorstDifference(reference.get(), ours.get(), where), 1) << what << " at " << where;
                }
}

TEST(SoftwareFill, LeavesASurfaceItDoesNotKnowToSdl) {
    Surface other(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888));
    EXPECT_FALSE(
        render::FillSoftwareSurface(other.get(), {0, 0, 8, 8}, nullptr, 1, 2, 3, 100, render::SoftwareBlend::Blend));
    EXPECT_FALSE(
        render::FillSoftwareSurface(nullptr, {0, 0, 8, 8}, nullptr, 1, 2, 3, 100, render::SoftwareBlend::Blend));
}

TEST(TranslucentBoxes, TheHeadlessDrawingOfTranslucentBoxesLooksAsSdlDrawsThem) {
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
    // Something with many colours under the boxes: pictures with soft edges over two floors.
    test::MakeImage(canvas, "Floor", {0, 0, 1080, 960}, {0.2f, 0.5f, 0.3f, 1});
    test::MakeImage(canvas, "Lower", {0, 960, 1080, 960}, {0.9f, 0.8f, 0.1f, 1});
    for (int i = 0; i < 6; ++i)
        test::MakeImage(canvas, "Badge" + std::to_string(i), {100.0f + 150 * i, 800, 140, 140},
                        {1, 0.3f * i / 5, 0.2f, 1})
            ->sprite = "circle";
    // A window's shade over the whole screen, and boxes at fractions of pixels, partly off the screen.
    test::MakeImage(canvas, "Shade", {0, 0, 1080, 1920}, {0, 0, 0, 0.69f});
    test::MakeImage(canvas, "Fraction", {10.6f, 20.3f, 300.7f, 150.2f}, {1, 1, 1, 0.4f});
    test::MakeImage(canvas, "Off", {-40.5f, 1800.5f, 200, 300}, {0.1f, 0.2f, 0.9f, 0.5f});
    test::MakeImage(canvas, "Faint", {500, 300, 400, 400}, {1, 0.5f, 0, 0.02f});
    // A box in a scroll view is cut to its viewport.
    GameObject* list = test::MakeBox(canvas, "List", {300, 1000, 200, 200});
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* content = test::MakeBox(list, "Content", {-50, -50, 400, 600});
    test::MakeImage(content, "Tall", {0, 0, 400, 600}, {0.8f, 0.1f, 0.6f, 0.6f});
    scroll->content = content;
    // A lit box adds its light over what is there.
    Image* lit = test::MakeImage(canvas, "Lit", {600, 1200, 300, 200}, {0.3f, 0.4f, 0.5f, 0.7f});
    lit->material = std::make_shared<Material>();
    lit->material->SetFloat("_Emission", 1.6f);
    test::Frames(engine);

    render::HeadlessRenderer headless;
    std::string error;
    ASSERT_TRUE(headless.Draw(engine, error)) << error;

    Surface reference(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(reference.get());
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        render::UiRenderer byDefault(sdl);
        byDefault.Clear();
        byDefault.Draw(engine);
        SDL_RenderFlush(sdl);
    }
    SDL_DestroyRenderer(sdl);

    int worst = 0;
    std::string where;
    for (int y = 0; y < 1920 && worst <= 1; ++y)
        for (int x = 0; x < 1080; ++x) {
            const Color ours = headless.PixelAt(x, y);
            const Uint32 p = PixelOf(reference.get(), x, y);
            const int channels[][2] = {{static_cast<int>(std::lround(ours.r * 255)), static_cast<int>((p >> 16) & 255)},
                                       {static_cast<int>(std::lround(ours.g * 255)), static_cast<int>((p >> 8) & 255)},
                                       {static_cast<int>(std::lround(ours.b * 255)), static_cast<int>(p & 255)},
                                       {static_cast<int>(std::lround(ours.a * 255)), static_cast<int>(p >> 24)}};
            for (const auto& c : channels)
                if (std::abs(c[0] - c[1]) > worst) {
                    worst = std::abs(c[0] - c[1]);
                    where = std::to_string(x) + "," + std::to_string(y);
                }
        }
    EXPECT_LE(worst, 1) << "at " << where;
}
