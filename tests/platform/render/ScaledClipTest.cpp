// A window shown at a scale that is not whole, drawn by SDL's software renderer as the window draws: the pieces
// a shade is cut into around a highlighted hole (the tutorial's dimmed screen) meet without a line of pixels
// drawn twice or left out, and a picture copied whole shows no line across it, at every scale a window takes.
#include "platform/render/UiRenderer.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Material.h"
#include "platform/ui/UiTestScene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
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

Uint32 PixelOf(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

bool Near(Uint32 a, Uint32 b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > 1)
            return false;
    return true;
}

std::string Show(Uint32 p) {
    return std::to_string((p >> 16) & 255) + "," + std::to_string((p >> 8) & 255) + "," + std::to_string(p & 255);
}

// The scene drawn by the software renderer into a surface of the window's size at that scale.
Surface DrawScaled(Engine& engine, float scale) {
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(1080 * scale)),
                                               static_cast<int>(std::lround(1920 * scale)), 32,
                                               SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out.get());
    EXPECT_NE(sdl, nullptr) << SDL_GetError();
    if (!sdl)
        return out;
    SDL_RenderSetScale(sdl, scale, scale);
    {
        render::UiRenderer renderer(sdl);
        renderer.Clear();
        renderer.Draw(engine);
        SDL_RenderFlush(sdl);
    }
    SDL_DestroyRenderer(sdl);
    return out;
}

} // namespace

TEST(ScaledClip, AShadeCutAroundAHoleHasNoSeamAtAnyWindowScale) {
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
    test::MakeImage(canvas, "Floor", {0, 0, 1080, 1920}, {0.8f, 0.7f, 0.2f, 1});
    // The highlighted cell: a hidden mask at fractions of a unit, and a translucent shade over the whole
    // screen that cuts it out. A piece drawn twice shows darker, a piece that falls short shows undimmed.
    const Rect hole{301.3f, 517.7f, 233.4f, 187.9f};
    Image* cell = test::MakeImage(canvas, "Cell", hole, {1, 1, 1, 1});
    cell->GetGameObject().AddComponent<Mask>()->showMaskGraphic = false;
    Image* shade = test::MakeImage(&cell->GetGameObject(), "Shade", {-hole.x, -hole.y, 1080, 1920}, {0, 0, 0, 0.6f});
    shade->material = std::make_shared<Material>();
    shade->material->SetFloat("_StencilComp", Material::StencilNotEqual);
    test::Frames(engine);

    for (const float scale : {0.5f, 0.55f, 0.6f, 0.75f, 0.9f, 1.0f, 1.25f}) {
        const Surface out = DrawScaled(engine, scale);
        ASSERT_NE(out, nullptr);
        const Uint32 dimmed = PixelOf(out.get(), 0, 0);
        const int cx = static_cast<int>((hole.x + hole.width / 2) * scale);
        const int cy = static_cast<int>((hole.y + hole.height / 2) * scale);
        const Uint32 lit = PixelOf(out.get(), cx, cy);
        ASSERT_FALSE(Near(dimmed, lit)) << "scale " << scale << ": the hole is not drawn";
        // The undimmed pixels make one box, within a pixel of the hole's place at this scale.
        int left = out->w, top = out->h, right = -1, bottom = -1;
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x)
                if (Near(PixelOf(out.get(), x, y), lit)) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        EXPECT_NEAR(left, hole.x * scale, 1.0f) << "scale " << scale;
        EXPECT_NEAR(right, (hole.x + hole.width) * scale, 1.0f) << "scale " << scale;
        EXPECT_NEAR(top, hole.y * scale, 1.0f) << "scale " << scale;
        EXPECT_NEAR(bottom, (hole.y + hole.height) * scale, 1.0f) << "scale " << scale;
        // Every pixel is the shade's one colour outside that box and undimmed inside it.
        int wrong = 0;
        std::string first;
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x) {
                const bool inside = x >= left && x < right && y >= top && y < bottom;
                const Uint32 p = PixelOf(out.get(), x, y);
                if (!Near(p, inside ? lit : dimmed) && wrong++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y) + " is " + Show(p) + ", not " +
                            Show(inside ? lit : dimmed);
            }
        EXPECT_EQ(wrong, 0) << "scale " << scale << ": first at " << first;
    }
}

TEST(ScaledClip, APictureDrawnWholeHasNoLineAcrossItAtAnyWindowScale) {
    Engine engine;
    GameObject* canvas = test::MakeCanvas(engine);
    test::MakeImage(canvas, "Floor", {0, 0, 1080, 1920}, {0.1f, 0.1f, 0.3f, 1});
    // A disc of one colour at fractions of a unit: a line of the floor inside it is a seam.
    const Rect disc{211.4f, 333.7f, 301, 301};
    test::MakeImage(canvas, "Face", disc, {1, 0.8f, 0.2f, 1})->sprite = "circle";
    test::Frames(engine);

    for (const float scale : {0.5f, 0.55f, 0.6f, 0.75f, 0.9f, 1.0f, 1.25f}) {
        const Surface out = DrawScaled(engine, scale);
        ASSERT_NE(out, nullptr);
        const float cx = (disc.x + disc.width / 2) * scale, cy = (disc.y + disc.height / 2) * scale;
        const float inner = disc.width / 2 * scale * 0.9f;
        const Uint32 face = PixelOf(out.get(), static_cast<int>(cx), static_cast<int>(cy));
        int wrong = 0;
        std::string first;
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                if (dx * dx + dy * dy > inner * inner)
                    continue;
                const Uint32 p = PixelOf(out.get(), x, y);
                if (!Near(p, face) && wrong++ == 0)
                    first = std::to_string(x) + "," + std::to_string(y) + " is " + Show(p) + ", not " + Show(face);
            }
        EXPECT_EQ(wrong, 0) << "scale " << scale << ": first at " << first;
    }
}
