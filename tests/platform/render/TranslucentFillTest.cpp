// Translucent boxes blended by our own loop into a software surface look as SDL's software renderer draws
// them: the loop alone against SDL's filled rectangle over a table of colours, alphas, boxes, clips and both
// modes, and the headless renderer's drawing of a scene of translucent boxes (a full-screen shade, boxes at
// fractions of pixels, off the screen, in a scroll view, an added light) against the same scene drawn by SDL.
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SoftwareCopy.h"
#include "platform/render/SoftwareFill.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Material.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace {

// With this deleter a surface is freed on each way out of a test, also when a failed assertion
// returns early.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The reference lets the same helper read and write a pixel. It assumes four bytes per pixel and
// coordinates inside the surface.
Uint32& PixelOf(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

// A surface whose pixels run through every channel value, each channel differently, its alpha too.
Surface Pattern(int width, int height) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Uint32 i = static_cast<Uint32>(y * width + x);
            // The factors 7, 3 and 5 are odd, so each channel meets all 256 values within 256
            // neighbouring pixels. Pixel 10 gets alpha 255 - 70 = 185, red 10, green 30 and blue
            // 205. Two calls with one size give equal surfaces, which the tests rely on.
            PixelOf(s.get(), x, y) =
                ((255 - i * 7 % 256) << 24) | ((i % 256) << 16) | ((i * 3 % 256) << 8) | (255 - i * 5 % 256);
        }
    return s;
}

// The largest difference of one channel between the two surfaces, and where.
int WorstDifference(SDL_Surface* a, SDL_Surface* b, std::string& where) {
    // The walk follows the size of a, so b must be at least as large. The place is written when a
    // larger difference turns up: it names the first pixel with the worst one, and stays as it was
    // if the surfaces are equal. Channels count from the low byte: 0 blue, 1 green, 2 red, 3
    // alpha.
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            for (int shift = 0; shift < 32; shift += 8) {
                // Both channels become int before the subtraction, as unsigned values would wrap:
                // 3 - 5 has to give 2 after abs, not a huge number.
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
    // The alphas include the ends where rounding and shortcuts matter: 1, 254 and 255, and the two
    // neighbours of the middle, 127 and 128.
    const Colour colours[] = {{0, 0, 0, 176},     {255, 255, 255, 1}, {255, 0, 128, 127},  {17, 200, 99, 128},
                              {250, 250, 5, 254}, {90, 60, 30, 64},   {255, 255, 255, 255}};
    // On the 64 by 48 target, the box at -10,-3 leaves columns 0 to 19 and rows 0 to 16, the one
    // at 50,40 leaves 14 by 8 pixels, 63,47 is the last pixel, and 70,10 misses the target
    // altogether.
    const SDL_Rect boxes[] = {{0, 0, 64, 48},   {5, 7, 20, 11}, {-10, -3, 30, 20},
                              {50, 40, 40, 40}, {63, 47, 1, 1}, {70, 10, 5, 5}};
    // The empty first rectangle stands for no clip and is passed on as null. The last one reaches
    // past the right edge, so the clip itself has to be cut to the surface.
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
                    // True is expected even where box and clip leave no pixel to draw: the return
                    // value tells whether the surface could be handled, not whether anything
                    // changed.
                    ASSERT_TRUE(render::FillSoftwareSurface(
                        ours.get(), box, clipped ? &clip : nullptr, c.r, c.g, c.b, c.a,
                        mode == SDL_BLENDMODE_ADD ? render::SoftwareBlend::Add : render::SoftwareBlend::Blend));
                    std::string where;
                    // One level per channel is allowed for rounding. An expectation is used here,
                    // so the rest of the table still runs after a miss.
                    EXPECT_LE(WorstDifference(reference.get(), ours.get(), where), 1) << what << " at " << where;
                }
}

TEST(SoftwareFill, LeavesASurfaceItDoesNotKnowToSdl) {
    // ABGR8888 also has four bytes per pixel but holds red and blue the other way round, so size
    // alone must not be enough to accept a surface. A null surface is refused in the same way, by
    // returning false.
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
    // The edges fall between pixels on all four sides: right at 10.6 + 300.7 = 311.3 and bottom at
    // 20.3 + 150.2 = 170.5. Both drawings must settle on the same rows and columns, since a stray
    // one differs by far more than the single level allowed.
    test::MakeImage(canvas, "Fraction", {10.6f, 20.3f, 300.7f, 150.2f}, {1, 1, 1, 0.4f});
    test::MakeImage(canvas, "Off", {-40.5f, 1800.5f, 200, 300}, {0.1f, 0.2f, 0.9f, 0.5f});
    // An alpha of 0.02 is about 5 of 255, so small that the result hangs on how the blend rounds.
    test::MakeImage(canvas, "Faint", {500, 300, 400, 400}, {1, 0.5f, 0, 0.02f});
    // A box in a scroll view is cut to its viewport.
    GameObject* list = test::MakeBox(canvas, "List", {300, 1000, 200, 200});
    auto* scroll = list->AddComponent<ScrollRect>();
    // The content begins 50 above and to the left of the list and is larger than its 200 by 200
    // box, so the picture inside it would spill over on all sides if it were not cut.
    GameObject* content = test::MakeBox(list, "Content", {-50, -50, 400, 600});
    test::MakeImage(content, "Tall", {0, 0, 400, 600}, {0.8f, 0.1f, 0.6f, 0.6f});
    scroll->content = content;
    // A lit box adds its light over what is there.
    Image* lit = test::MakeImage(canvas, "Lit", {600, 1200, 300, 200}, {0.3f, 0.4f, 0.5f, 0.7f});
    // The box gets a material of its own, so the emission set on it reaches no other image.
    lit->material = std::make_shared<Material>();
    lit->material->SetFloat("_Emission", 1.6f);
    // The frames run before either drawing, so both renderers draw the scene in one and the same
    // state.
    test::Frames(engine);

    render::HeadlessRenderer headless;
    std::string error;
    ASSERT_TRUE(headless.Draw(engine, error)) << error;

    Surface reference(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(reference.get());
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // The inner block ends the renderer's life before the SDL renderer it draws with is
        // destroyed, so whatever it still holds there is released first.
        render::UiRenderer byDefault(sdl);
        byDefault.Clear();
        byDefault.Draw(engine);
        SDL_RenderFlush(sdl);
    }
    SDL_DestroyRenderer(sdl);

    int worst = 0;
    std::string where;
    // The scan stops after the first row with a difference above 1, and the place then names the
    // worst pixel of the rows read so far. A passing run compares all 1080 * 1920 pixels.
    for (int y = 0; y < 1920 && worst <= 1; ++y)
        for (int x = 0; x < 1080; ++x) {
            const Color ours = headless.PixelAt(x, y);
            const Uint32 p = PixelOf(reference.get(), x, y);
            // Each pair holds our channel and SDL's. Ours comes as a fraction and is rounded back
            // to a byte, because cutting it off could turn a value just below 99 into 98 and show
            // a difference that is not there.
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

namespace {

// A picture of distinct colours whose alpha runs through every value (opaque: every pixel 255).
Surface Picture(int width, int height, bool opaque) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Uint32 i = static_cast<Uint32>(y * width + x);
            const Uint32 alpha = opaque ? 255 : i * 11 % 256;
            // Red follows x and green follows y, and neither wraps at the sizes used here: 23 * 9
            // = 207 and 19 * 13 = 247 at most. So a pixel's colour tells where in the picture it
            // came from, and a copy that picks the neighbour is noticed.
            PixelOf(s.get(), x, y) = (alpha << 24) | ((x * 9 % 256) << 16) | ((y * 13 % 256) << 8) | (i * 5 % 256);
        }
    return s;
}

// The matrix comes by value and its shift is replaced, not added to; scale and turn stay as given.
ui::Matrix2D Moved(ui::Matrix2D m, float x, float y) {
    m.tx = x;
    m.ty = y;
    return m;
}

} // namespace

TEST(SoftwareCopy, AnUnscaledCopyBlendsAndAddsAsSdlsCopyOverATableOfAlphasPlacesAndClips) {
    const Uint8 alphas[] = {255, 200, 77, 1};
    // The picture is 24 by 20. At 9,5 it fits, at -7,-4 it loses its left columns and top rows,
    // and at 50,30 it would end at 74,50, so 10 columns and 2 rows fall off the 64 by 48 target.
    const SDL_Point places[] = {{0, 0}, {9, 5}, {-7, -4}, {50, 30}};
    const SDL_Rect clips[] = {{0, 0, 0, 0}, {3, 4, 30, 30}};
    Surface picture = Picture(24, 20, false);
    for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD})
        for (const Uint8 alpha : alphas)
            for (const SDL_Point at : places)
                for (const SDL_Rect& clip : clips) {
                    const bool clipped = clip.w > 0;
                    const std::string what = std::string(mode == SDL_BLENDMODE_ADD ? "add" : "blend") + " alpha " +
                                             std::to_string(alpha) + " at " + std::to_string(at.x) + "," +
                                             std::to_string(at.y) + (clipped ? " clipped" : "");
                    Surface reference = Pattern(64, 48), ours = Pattern(64, 48);
                    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(reference.get());
                    ASSERT_NE(sdl, nullptr) << SDL_GetError();
                    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture.get());
                    SDL_SetTextureBlendMode(texture, mode);
                    SDL_SetTextureAlphaMod(texture, alpha);
                    SDL_RenderSetClipRect(sdl, clipped ? &clip : nullptr);
                    // The box has the picture's own size, so SDL copies pixel for pixel, as the
                    // matrix with a bare shift does on our side.
                    const SDL_Rect box{at.x, at.y, picture->w, picture->h};
                    SDL_RenderCopy(sdl, texture, nullptr, &box);
                    SDL_RenderFlush(sdl);
                    SDL_DestroyTexture(texture);
                    SDL_DestroyRenderer(sdl);
                    ASSERT_TRUE(render::CopySoftwareSurface(
                        ours.get(), picture.get(), {0, 0, picture->w, picture->h},
                        Moved({}, static_cast<float>(at.x), static_cast<float>(at.y)), clipped ? &clip : nullptr,
                        alpha, mode == SDL_BLENDMODE_ADD ? render::SoftwareBlend::Add : render::SoftwareBlend::Blend));
                    // SDL's plain blend of an unmodulated picture rounds with a shift instead of a division.
                    std::string where;
                    // At alpha 200, 77 and 1 the two must agree exactly; just full alpha gets the
                    // allowance of 2, in both modes.
                    EXPECT_LE(WorstDifference(reference.get(), ours.get(), where), alpha == 255 ? 2 : 0)
                        << what << " at " << where;
                }
}

TEST(SoftwareCopy, ScaledTurnedAndMirroredCopiesTakeThePicturesPixelUnderEachPixelsCentre) {
    struct Case {
        const char* what;
        // Maps picture coordinates to target coordinates, so finding the picture's pixel for a
        // target pixel takes the inverse.
        ui::Matrix2D toTarget;
        SDL_Rect source;
        SDL_Rect clip; // empty: none
    };
    // Twice the size at 3,5 puts the picture on columns 3 to 34 and rows 5 to 28. The part drawn
    // upside down runs from y = 40 - 2 * 2 = 36 up to 40 - 2 * 8 = 24. The half size is shifted by
    // quarters on purpose of the sampling: the centre 10.5 goes back to (10.5 - 10.25) / 0.5 =
    // 0.5, the middle of a picture pixel, whereas a shift of 10 would give 1.0, right on an edge.
    const Case cases[] = {
        {"twice the size", Moved({2, 0, 0, 2}, 3, 5), {0, 0, 16, 12}, {}},
        {"half the size", Moved({0.5f, 0, 0, 0.5f}, 10.25f, 4.25f), {0, 0, 16, 12}, {}},
        {"a quarter turn", Moved({0, 1, -1, 0}, 30, 2), {0, 0, 16, 12}, {}},
        {"mirrored", Moved({-1.5f, 0, 0, 1.5f}, 40.3f, 6), {0, 0, 16, 12}, {}},
        {"a part of it, upside down", Moved({1, 0, 0, -2}, 7, 40), {4, 2, 8, 6}, {}},
        {"turned by 37 degrees", ui::Matrix2D::TRS({30, 4}, 37, {1.3f, 1.3f}), {0, 0, 16, 12}, {}},
        {"clipped", Moved({2, 0, 0, 2}, 3, 5), {0, 0, 16, 12}, {10, 8, 12, 9}},
        {"partly off the target", Moved({3, 0, 0, 3}, -20, 20), {0, 0, 16, 12}, {}},
    };
    // An opaque picture at full alpha replaces what lies under it, so the result can be compared
    // with the picture's own pixels without any blending sum.
    Surface picture = Picture(16, 12, true);
    for (const Case& c : cases) {
        // The second pattern is left untouched and gives the expected colour wherever the copy
        // must not draw.
        Surface target = Pattern(64, 48), before = Pattern(64, 48);
        const bool clipped = c.clip.w > 0;
        ASSERT_TRUE(render::CopySoftwareSurface(target.get(), picture.get(), c.source, c.toTarget,
                                                clipped ? &c.clip : nullptr, 255, render::SoftwareBlend::Blend));
        const ui::Matrix2D back = c.toTarget.Inverse();
        int wrong = 0, covered = 0;
        std::string where;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                // The half steps to the pixel's centre. For twice the size, target pixel 10,9 has
                // its centre at 10.5,9.5, which goes back to 3.75,2.25 and so to picture pixel
                // 3,2.
                const Vector2 at = back.Apply({x + 0.5f, y + 0.5f});
                // Floor is needed left of and above the picture: -0.3 must become -1, outside,
                // while a plain cast would make it 0 and count the pixel as covered.
                const int u = static_cast<int>(std::floor(at.x)), v = static_cast<int>(std::floor(at.y));
                const bool inside = u >= c.source.x && u < c.source.x + c.source.w && v >= c.source.y &&
                                    v < c.source.y + c.source.h &&
                                    (!clipped || (x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y &&
                                                  y < c.clip.y + c.clip.h));
                covered += inside ? 1 : 0;
                // The picture is read just for pixels found inside, which keeps u and v within its
                // bounds; the source parts in the table all lie within 16 by 12.
                const Uint32 expected = inside ? PixelOf(picture.get(), u, v) : PixelOf(before.get(), x, y);
                if (PixelOf(target.get(), x, y) != expected && ++wrong == 1)
                    where = std::to_string(x) + "," + std::to_string(y);
            }
        // Without this a case that lands wholly off the target would pass with nothing compared.
        EXPECT_GT(covered, 0) << c.what;
        // A pixel whose centre lies a hair from an edge of the picture's pixels may fall either way.
        EXPECT_LE(wrong, covered / 100) << c.what << ", first at " << where;
    }
}

TEST(SoftwareCopy, ASparkFillsThePixelsOfItsOctagonAsSdlsTrianglesDo) {
    struct Spark {
        float x, y, radius;
        Uint8 r, g, b, a;
    };
    // The spark at 2,2 with radius 5 hangs over the corner of the target. The last one, radius 0.4
    // around a point where four pixels meet, reaches no pixel's centre, as the nearest are about
    // 0.7 away.
    const Spark sparks[] = {{20.5f, 15.5f, 6, 255, 200, 40, 255}, {10.3f, 30.8f, 3.4f, 250, 250, 250, 128},
                            {40.7f, 20.2f, 9.6f, 30, 90, 250, 77},  {2, 2, 5, 255, 0, 0, 200},
                            {55.1f, 44.9f, 1.2f, 0, 255, 0, 255},  {30, 24, 0.4f, 255, 255, 0, 255}};
    for (const Spark& s : sparks) {
        Surface reference = Pattern(64, 48), ours = Pattern(64, 48);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(reference.get());
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        // The octagon as the renderer's geometry call draws it: its centre and eight rim points.
        std::vector<SDL_Vertex> vertices{{{s.x, s.y}, {s.r, s.g, s.b, s.a}, {0, 0}}};
        std::vector<int> indices;
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 6.2831853f / 8;
            vertices.push_back(
                {{s.x + std::cos(angle) * s.radius, s.y + std::sin(angle) * s.radius}, {s.r, s.g, s.b, s.a}, {0, 0}});
            // The triangles fan out from vertex 0, the centre. The remainder closes the ring: the
            // last one, i = 7, joins 0, 8 and 1.
            indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % 8});
        }
        // Geometry without a texture takes the renderer's draw blend mode, so it has to be set
        // before the call; the colour comes from the vertices.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderFlush(sdl);
        SDL_DestroyRenderer(sdl);
        ASSERT_TRUE(render::FillSoftwareOctagon(ours.get(), s.x, s.y, s.radius, nullptr, s.r, s.g, s.b, s.a,
                                                render::SoftwareBlend::Blend));
        // Pixels on the rim may fall either way (SDL's edge rule); inside, the colour is SDL's, give or take its
        // triangles' rounding.
        int filledBySdl = 0, apart = 0, worst = 0;
        Surface untouched = Pattern(64, 48);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const Uint32 p = PixelOf(reference.get(), x, y), q = PixelOf(ours.get(), x, y);
                // A pixel counts as filled when it differs from the untouched pattern, which works
                // for both surfaces without knowing how either one decides on its pixels.
                const bool sdlFilled = p != PixelOf(untouched.get(), x, y);
                const bool weFilled = q != PixelOf(untouched.get(), x, y);
                filledBySdl += sdlFilled ? 1 : 0;
                // Where one side drew and the other did not, the colours differ by the whole
                // blend. Such pixels are counted apart and kept out of the colour comparison, or
                // they would drown the rounding it measures.
                if (sdlFilled != weFilled) {
                    ++apart;
                    continue;
                }
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 255) -
                                                     static_cast<int>((q >> shift) & 255)));
            }
        const std::string what = "spark at " + std::to_string(s.x) + "," + std::to_string(s.y) + " radius " +
                                 std::to_string(s.radius);
        EXPECT_LE(worst, 2) << what;
        // At most the rim's pixels: about its length.
        EXPECT_LE(apart, static_cast<int>(std::ceil(2 * 3.1416f * s.radius)) + 1) << what << ", " << filledBySdl
                                                                                   << " filled by SDL";
    }
}

TEST(SoftwareCopy, LeavesASurfaceItDoesNotKnowToSdl) {
    Surface other(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888));
    // Both are in the known format, so each refusal below comes from the one foreign surface:
    // first as the target of a copy, then as its source, then as the target of an octagon.
    Surface picture = Picture(4, 4, true), target = Pattern(8, 8);
    EXPECT_FALSE(render::CopySoftwareSurface(other.get(), picture.get(), {0, 0, 4, 4}, {}, nullptr, 255,
                                             render::SoftwareBlend::Blend));
    EXPECT_FALSE(render::CopySoftwareSurface(target.get(), other.get(), {0, 0, 4, 4}, {}, nullptr, 255,
                                             render::SoftwareBlend::Blend));
    EXPECT_FALSE(render::FillSoftwareOctagon(other.get(), 4, 4, 2, nullptr, 1, 2, 3, 255, render::SoftwareBlend::Blend));
}
