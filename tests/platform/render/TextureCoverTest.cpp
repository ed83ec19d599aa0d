// A picture copied by its cover (its transparent margin left out, its opaque box copied straight) gives the
// very pixels of one blended copy of the whole, over a table of pictures (a rounded panel, a disc, an emoji,
// a text run, an empty and a full one), alphas, both blend modes and parts of the picture; and the cover it
// is found to have holds: nothing shows outside it, nothing shows through its opaque box.
#include "platform/render/TextureCover.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SpritePictures.h"
#include "platform/render/SpriteTable.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace platform;
using namespace platform::render;

namespace {

// The pitch counts bytes, so the row is stepped over as Uint8 and the cast to Uint32 comes after.
// This holds for pixels of four bytes, and x and y must lie inside the surface, as nothing checks
// them here.
Uint32 PixelOf(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// A target whose pixels run through many colours and alphas.
SDL_Surface* Pattern(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Uint32 i = static_cast<Uint32>(y * width + x);
            // The products are taken before the remainders: pixel 10 gets alpha 255 - 70 % 64 =
            // 249, red 10, green 30 and blue 255 - 50 = 205. Alpha stays between 192 and 255.
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                ((255 - i * 7 % 64) << 24) | ((i % 256) << 16) | ((i * 3 % 256) << 8) | (255 - i * 5 % 256);
        }
    return s;
}

// Null comes back for a name the table does not hold, so callers assert on the result before using
// it. They also free the surface.
SDL_Surface* Sprite(const char* name, int width, int height) {
    const SpriteDefinition* def = SpriteTable::Default().Find(name);
    return def ? SpritePictures::Shared().Render(*def, width, height, Color::White(), def->radius) : nullptr;
}

} // namespace

TEST(TextureCover, CopyingByTheCoverDrawsWhatOneBlendedCopyDraws) {
    struct Picture {
        const char* what;
        std::function<SDL_Surface*()> make;
    };
    const Picture pictures[] = {
        {"rounded panel", [] { return Sprite("panel", 300, 420); }},
        {"disc", [] { return Sprite("circle", 160, 160); }},
        {"emoji", [] { return Sprite("coin", 120, 120); }},
        {"text run",
         []() -> SDL_Surface* {
             TTF_Font* font = FontLibrary::Shared().Text(40);
             return font ? TTF_RenderUTF8_Blended(font, "Quests 12", SDL_Color{250, 240, 10, 255}) : nullptr;
         }},
        {"nothing shows",
         [] {
             // With alpha 0 in each pixel, an opaque box holding even one pixel would fail the
             // check below.
             SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 90, 90, 32, SDL_PIXELFORMAT_ARGB8888);
             SDL_FillRect(s, nullptr, 0);
             return s;
         }},
        {"opaque everywhere",
         [] {
             SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, SDL_PIXELFORMAT_ARGB8888);
             SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 20, 90, 200, 255));
             return s;
         }},
    };
    for (const Picture& picture : pictures) {
        SDL_Surface* surface = picture.make();
        ASSERT_NE(surface, nullptr) << picture.what;
        // One cover is found per picture and serves all its modes, alphas and parts, since it
        // depends on the picture's pixels and not on how they are drawn.
        const TextureCover cover = FindCover(surface);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                const SDL_Point p{x, y};
                const Uint32 alpha = PixelOf(surface, x, y) >> 24;
                // Both checks run one way. A visible box that is too large or an opaque box that
                // is too small passes here; what fails is a showing pixel left out, or a
                // translucent one taken for opaque. An empty box holds no point.
                if (!SDL_PointInRect(&p, &cover.visible)) {
                    ASSERT_EQ(alpha, 0u) << picture.what << " shows outside its cover at " << x << "," << y;
                }
                if (SDL_PointInRect(&p, &cover.opaque)) {
                    ASSERT_EQ(alpha, 255u) << picture.what << " shows through its opaque box at " << x << "," << y;
                }
            }
        const int w = surface->w, h = surface->h;
        // The whole picture, a part of it (a fill), and the whole partly off the target.
        const SDL_Rect sources[] = {{0, 0, w, h}, {w / 3, 0, w - w / 3, h / 2}, {0, 0, w, h}};
        // Places pair with sources by index, and each target takes its source's size, so nothing
        // is scaled. For the 300 by 420 panel the second source is 100,0 sized 200 by 210, and the
        // third place is -150,390, which leaves the left half and the lower half off the 500 by
        // 600 target.
        const SDL_Point places[] = {{20, 30}, {40, 10}, {-w / 2, 600 - h / 2}};
        for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD})
            for (const Uint8 alpha : {Uint8{255}, Uint8{140}})
                for (size_t i = 0; i < std::size(sources); ++i) {
                    // Drawing changes the target, so each combination starts from two fresh, equal
                    // patterns; any difference afterwards comes from the way of copying.
                    SDL_Surface* reference = Pattern(500, 600);
                    SDL_Surface* ours = Pattern(500, 600);
                    const SDL_Rect target{places[i].x, places[i].y, sources[i].w, sources[i].h};
                    for (SDL_Surface* into : {reference, ours}) {
                        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(into);
                        ASSERT_NE(renderer, nullptr) << SDL_GetError();
                        // A texture belongs to the renderer that made it, so it is built anew for
                        // each of the two.
                        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
                        ASSERT_NE(texture, nullptr) << SDL_GetError();
                        SDL_SetTextureBlendMode(texture, mode);
                        SDL_SetTextureAlphaMod(texture, alpha);
                        // Straight copying is allowed just for full alpha in blend mode, where a
                        // source pixel of alpha 255 replaces the target anyway. At alpha 140 the
                        // target still shows through, and adding keeps the target's light, so both
                        // need the blended path even inside the opaque box.
                        if (into == reference)
                            SDL_RenderCopy(renderer, texture, &sources[i], &target);
                        else
                            CopyCovered(renderer, texture, cover, sources[i], target,
                                        alpha == 255 && mode == SDL_BLENDMODE_BLEND);
                        // SDL may hold drawing calls back in a queue; the flush puts them into the
                        // surface before the texture and renderer go and the pixels are read.
                        SDL_RenderFlush(renderer);
                        SDL_DestroyTexture(texture);
                        SDL_DestroyRenderer(renderer);
                    }
                    const std::string what = std::string(picture.what) + (mode == SDL_BLENDMODE_ADD ? ", added" : "") +
                                             ", alpha " + std::to_string(alpha) + ", source " + std::to_string(i);
                    // Equality is exact, alpha included. The assertion ends the test at the first
                    // differing pixel instead of reporting up to 300000 of them.
                    for (int y = 0; y < 600; ++y)
                        for (int x = 0; x < 500; ++x)
                            ASSERT_EQ(PixelOf(ours, x, y), PixelOf(reference, x, y)) << what << " at " << x << "," << y;
                    SDL_FreeSurface(reference);
                    SDL_FreeSurface(ours);
                }
        SDL_FreeSurface(surface);
    }
}

TEST(TextureCover, APanelIsMostlyCopiedStraightAndAPictureWithoutAlphaIsShownWhole) {
    SDL_Surface* panel = Sprite("panel", 300, 420);
    ASSERT_NE(panel, nullptr);
    const TextureCover cover = FindCover(panel);
    // The bound is 126000 * 8 / 10 = 100800 pixels.
    EXPECT_GE(cover.opaque.w * cover.opaque.h, 300 * 420 * 8 / 10) << "most of a rounded panel is opaque";
    SDL_FreeSurface(panel);

    // This format carries no alpha channel. The cover must then show the whole picture and claim
    // no opaque box; the area is what is compared, so a zero width or a zero height will do.
    SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, 100, 80, 32, SDL_PIXELFORMAT_RGB888);
    const TextureCover whole = FindCover(plain);
    EXPECT_TRUE(whole.visible.x == 0 && whole.visible.y == 0 && whole.visible.w == 100 && whole.visible.h == 80);
    EXPECT_EQ(whole.opaque.w * whole.opaque.h, 0);
    SDL_FreeSurface(plain);
}
