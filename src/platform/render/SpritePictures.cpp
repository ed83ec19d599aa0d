/*
 * Draws a sprite definition into a new 32-bit ARGB surface along one of three paths: stacked emoji
 * layers, a single emoji with or without a tier disc under it, or a shape rasterised from a
 * coverage formula. Emoji glyphs come from one cache that keeps ownership of its surfaces, while
 * each rendered picture belongs to the caller. Pixels hold straight alpha, so the helpers that
 * average or blend weight colour by alpha and divide it out again. Hit testing reuses the same
 * fitting, glyphs and coverage formula, without rendering a picture.
 */
#include "platform/render/SpritePictures.h"

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::render {

namespace {

// Coverage (0..1) of the pixel whose centre is (x, y) by a shape filling a w x h box.
float ShapeCoverage(SpriteShape shape, float x, float y, float w, float h, float radius) {
    // The callers pass points inside the box, so a rectangle has no edge to smooth.
    if (shape == SpriteShape::Rect)
        return 1;
    if (shape == SpriteShape::Circle) {
        // The point is scaled so that the ellipse becomes a unit circle, then the distance to its
        // rim is turned back into pixels by the shorter half side. That is exact for a circle and
        // an approximation for an ellipse. In a 100 x 100 box the point (99.5, 50) gives d = -0.5
        // and full coverage, while (100, 50) gives d = 0 and one half.
        const float hx = w / 2, hy = h / 2;
        const float nx = (x - hx) / hx, ny = (y - hy) / hy;
        const float d = (std::sqrt(nx * nx + ny * ny) - 1) * std::min(hx, hy);
        return std::clamp(0.5f - d, 0.0f, 1.0f);
    }
    // A bar ignores the given radius and rounds its short ends fully: 100 x 20 gets 10. A panel's
    // radius is capped at the same half side, so opposite corners cannot overlap.
    const float r = std::clamp(shape == SpriteShape::Bar ? std::min(w, h) / 2 : radius, 0.0f, std::min(w, h) / 2);
    // Distance from the rounded box: only the corner squares need it.
    const float qx = std::fabs(x - w / 2) - (w / 2 - r);
    const float qy = std::fabs(y - h / 2) - (h / 2 - r);
    // qx and qy tell how far the point lies beyond the centres of the corner circles. If either is
    // not positive, the nearest edge is a straight one. For a 100 x 20 bar the point (50, 19.5)
    // has qx = -40 and qy = 9.5, so edge = -0.5 and the pixel is fully covered.
    if (qx <= 0 || qy <= 0) {
        const float edge = std::max(qx, qy) - r;
        return std::clamp(0.5f - edge, 0.0f, 1.0f);
    }
    // In a corner square the distance runs from the corner circle's centre: with r = 10, qx = 6
    // and qy = 8 the point is exactly on the rim and gets one half.
    const float d = std::sqrt(qx * qx + qy * qy) - r;
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// The pitch counts bytes and may exceed four times the width, so the row is stepped in bytes
// before the cast. Only surfaces with 32-bit pixels may be passed.
Uint32* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

// Takes shares from 0 to 1 and rounds to the nearest byte (0.5 gives 128). The clamp keeps a tint
// above 1 from spilling into the neighbouring channel.
Uint32 Pack(float a, float r, float g, float b) {
    auto c = [](float v) { return static_cast<Uint32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// Area-averaged downscale with premultiplied alpha, so transparent edges do not darken.
void AreaResample(SDL_Surface* src, SDL_Surface* dst) {
    // Source pixels per target pixel. Shrinking 128 to 48 gives 2.67, so target column 1 spans
    // 2.67 to 5.33 and takes source columns 2 to 5 with weights 0.33, 1, 1 and 0.33.
    const float sx = static_cast<float>(src->w) / static_cast<float>(dst->w);
    const float sy = static_cast<float>(src->h) / static_cast<float>(dst->h);
    for (int y = 0; y < dst->h; ++y) {
        const float y0 = y * sy, y1 = (y + 1) * sy;
        Uint32* out = Row(dst, y);
        for (int x = 0; x < dst->w; ++x) {
            const float x0 = x * sx, x1 = (x + 1) * sx;
            float a = 0, r = 0, g = 0, b = 0, area = 0;
            // The cap at the source height matters when rounding pushes y1 slightly past the last
            // row; the column loop does the same with the width.
            for (int yy = static_cast<int>(y0); yy < std::min(src->h, static_cast<int>(std::ceil(y1))); ++yy) {
                const float wy = std::min(y1, yy + 1.0f) - std::max(y0, static_cast<float>(yy));
                const Uint32* in = Row(src, yy);
                for (int xx = static_cast<int>(x0); xx < std::min(src->w, static_cast<int>(std::ceil(x1))); ++xx) {
                    const float wgt = wy * (std::min(x1, xx + 1.0f) - std::max(x0, static_cast<float>(xx)));
                    const Uint32 p = in[xx];
                    const float pa = static_cast<float>(p >> 24) / 255 * wgt;
                    a += pa;
                    r += static_cast<float>((p >> 16) & 0xFF) / 255 * pa;
                    g += static_cast<float>((p >> 8) & 0xFF) / 255 * pa;
                    b += static_cast<float>(p & 0xFF) / 255 * pa;
                    area += wgt;
                }
            }
            // Alpha is averaged over the area, but colour over the summed alpha. An opaque red
            // pixel and a clear black one of equal weight give alpha 0.5 and still full red. A sum
            // of zero would divide by zero, so it yields a clear pixel.
            out[x] = a > 0 ? Pack(a / area, r / a, g / a, b / a) : 0;
        }
    }
}

// Colour and alpha are scaled separately, as straight alpha allows: halving the alpha does not
// also darken the colour.
void Multiply(SDL_Surface* s, Color c) {
    if (c == Color::White())
        return;
    for (int y = 0; y < s->h; ++y) {
        Uint32* row = Row(s, y);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            row[x] = Pack(static_cast<float>(p >> 24) / 255 * c.a, static_cast<float>((p >> 16) & 0xFF) / 255 * c.r,
                          static_cast<float>((p >> 8) & 0xFF) / 255 * c.g, static_cast<float>(p & 0xFF) / 255 * c.b);
        }
    }
}

// The look of a level-tier badge: the disc's colour, its ring's colour and width (a share of the disc's
// radius), how many thin white rings lie inside it, and the emoji's size as a share of the disc.
struct TierStyle {
    Color fill, ring;
    float ringWidth;
    int innerRings;
    float emojiScale;
};

// Tiers count from 1 and the tables from 0; the clamp keeps other values on the first or last
// style. Each table holds ten colours, so raising MaxTier above ten needs more entries in both.
TierStyle StyleOfTier(int tier) {
    static const char* const fills[] = {"#ECEFF1", "#C8E6C9", "#B3E5FC", "#E1BEE7", "#FFE0B2",
                                        "#FFCDD2", "#FFF59D", "#B2DFDB", "#F8BBD0", "#FFD54F"};
    static const char* const rings[] = {"#B0BEC5", "#43A047", "#039BE5", "#8E24AA", "#FB8C00",
                                        "#E53935", "#F9A825", "#00897B", "#D81B60", "#FF6F00"};
    const int i = std::clamp(tier, 1, SpriteDefinition::MaxTier) - 1;
    // Skips the leading '#' and reads six hex digits, so "#43A047" gives a red of 0x43 = 67, or
    // about 0.26.
    const auto hex = [](const char* text) {
        const unsigned value = static_cast<unsigned>(std::strtoul(text + 1, nullptr, 16));
        return Color{static_cast<float>((value >> 16) & 0xFF) / 255, static_cast<float>((value >> 8) & 0xFF) / 255,
                     static_cast<float>(value & 0xFF) / 255, 1};
    };
    // Tier 5 (i = 4) gets a ring of 0.16, one inner ring and an emoji of 0.70; tier 10 (i = 9)
    // gets 0.285, two rings and 0.875, just under the cap.
    return {hex(fills[i]), hex(rings[i]), 0.06f + 0.025f * static_cast<float>(i), i >= 7 ? 2 : (i >= 4 ? 1 : 0),
            std::min(0.56f + 0.035f * static_cast<float>(i), 0.88f)};
}

// Lays src over dst (both ARGB, not premultiplied) with src's alpha.
void BlendOver(SDL_Surface* src, SDL_Surface* dst, int atX, int atY) {
    for (int y = 0; y < src->h; ++y) {
        // A layer placed near the border may hang over the target, so rows and columns outside it
        // are skipped, not written.
        if (atY + y < 0 || atY + y >= dst->h)
            continue;
        const Uint32* in = Row(src, y);
        Uint32* out = Row(dst, atY + y);
        for (int x = 0; x < src->w; ++x) {
            if (atX + x < 0 || atX + x >= dst->w)
                continue;
            const Uint32 s = in[x], d = out[atX + x];
            const float sa = static_cast<float>(s >> 24) / 255, da = static_cast<float>(d >> 24) / 255;
            const float a = sa + da * (1 - sa);
            // Both pixels are clear here; going on would divide by zero in mix.
            if (a <= 0)
                continue;
            const auto mix = [&](int shift) {
                const float sc = static_cast<float>((s >> shift) & 0xFF) / 255;
                const float dc = static_cast<float>((d >> shift) & 0xFF) / 255;
                // Each colour counts by the alpha it contributes, then the total alpha is divided
                // out. White at one half over opaque black gives (0.5 + 0) / 1 = 0.5.
                return (sc * sa + dc * da * (1 - sa)) / a;
            };
            out[atX + x] = Pack(a, mix(16), mix(8), mix(0));
        }
    }
}

// The disc of a tier badge in a side x side square: fill, outer ring and inner white rings, smooth edges.
void DrawTierDisc(SDL_Surface* out, int atX, int atY, int side, const TierStyle& style) {
    // The disc overwrites pixels instead of blending and leaves those beyond its rim alone, so it
    // must come before the emoji on a cleared surface. Nothing here checks bounds: the square must
    // lie within the surface, which Render ensures by centring the shorter side.
    const float radius = static_cast<float>(side) / 2;
    const float ringInner = radius * (1 - style.ringWidth);
    for (int y = 0; y < side; ++y) {
        Uint32* row = Row(out, atY + y);
        for (int x = 0; x < side; ++x) {
            const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The rim fades over one pixel: with a radius of 50, distance 49.5 is full, 50 is half
            // and 50.5 is nothing.
            const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            if (coverage <= 0)
                continue;
            Color c = d >= ringInner ? style.ring : style.fill;
            for (int k = 1; k <= style.innerRings; ++k) {
                // For tier 10 and radius 50 the outer ring ends at 35.75, and the white rings are
                // centred at 32.25 and 28.75, each 2.2 pixels wide.
                const float band = ringInner - radius * 0.07f * static_cast<float>(k);
                if (std::fabs(d - band) < radius * 0.022f)
                    c = Color::White();
            }
            row[atX + x] = Pack(coverage, c.r, c.g, c.b);
        }
    }
}

// The largest box of the glyph's aspect inside a side x side square, times scale.
void GlyphSize(const SDL_Surface* glyph, float side, int& w, int& h) {
    const float aspect = static_cast<float>(glyph->w) / static_cast<float>(glyph->h);
    float fw = side, fh = side / aspect;
    // The width is tried first and the height takes over if it does not fit. For side 100 a 64 x
    // 128 glyph starts as 100 x 200 and ends as 50 x 100.
    if (fh > side) {
        fh = side;
        fw = side * aspect;
    }
    // At least one pixel each way, so a tiny sprite never asks for an empty surface.
    w = std::max(1, static_cast<int>(std::lround(fw)));
    h = std::max(1, static_cast<int>(std::lround(fh)));
}

// Averaging suits only shrinking; if either side grows, the linear stretch is used. Both ways
// overwrite the target, so it need not be cleared first.
void Resample(SDL_Surface* src, SDL_Surface* dst) {
    if (dst->w <= src->w && dst->h <= src->h)
        AreaResample(src, dst);
    else
        SDL_SoftStretchLinear(src, nullptr, dst, nullptr);
}

} // namespace

// Built on the first call and destroyed at program exit, which frees the cached glyphs.
SpritePictures& SpritePictures::Shared() {
    static SpritePictures pictures;
    return pictures;
}

SpritePictures::~SpritePictures() {
    for (auto& [name, surface] : _glyphs)
        if (surface)
            SDL_FreeSurface(surface);
}

// The returned surface stays the cache's property: callers read it and must not free it.
SDL_Surface* SpritePictures::Glyph(const std::string& utf8) {
    auto it = _glyphs.find(utf8);
    if (it != _glyphs.end())
        return it->second;
    SDL_Surface* glyph = nullptr;
    if (TTF_Font* font = FontLibrary::Shared().Emoji()) {
        if (SDL_Surface* raw = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            // The pixel readers here shift channels out of ARGB words, so the font's surface is
            // converted before it is cached.
            glyph = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
        // Covers a failed drawing and a failed conversion alike. A missing emoji font stores a
        // null without a message here.
        if (!glyph)
            Log::Error("Emoji '" + utf8 + "' cannot be drawn: " + TTF_GetError());
    }
    // A failure is cached too, so it is tried and logged once.
    _glyphs.emplace(utf8, glyph);
    return glyph;
}

Rect SpritePictures::FitRect(const SpriteDefinition& def, const Rect& box) {
    if (def.shape != SpriteShape::Emoji)
        return box;
    if (def.IsSquare()) {
        const float side = std::min(box.width, box.height);
        return {box.x + (box.width - side) / 2, box.y + (box.height - side) / 2, side, side};
    }
    SDL_Surface* glyph = Glyph(def.utf8);
    // A glyph that cannot be drawn is treated as square, which also avoids reading a null surface.
    const float aspect = glyph ? static_cast<float>(glyph->w) / static_cast<float>(glyph->h) : 1.0f;
    float w = box.width, h = box.width / aspect;
    // In a 200 x 100 box a square glyph first gets 200 x 200, then is cut to 100 x 100 and centred
    // 50 in from the left.
    if (h > box.height) {
        h = box.height;
        w = box.height * aspect;
    }
    return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

SDL_Surface* SpritePictures::Render(const SpriteDefinition& def, int width, int height, Color tint, float radius) {
    if (width < 1 || height < 1)
        return nullptr;
    const Color color{def.color.r * tint.r, def.color.g * tint.g, def.color.b * tint.b, def.color.a * tint.a};
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    // Layers are tested before the single emoji because both kinds carry the Emoji shape, and the
    // table reader leaves utf8 empty for a layered sprite.
    if (def.shape == SpriteShape::Emoji && !def.layers.empty()) {
        // BlendOver reads what is already there and the disc skips its outside, so the surface has
        // to start fully clear.
        SDL_FillRect(out, nullptr, 0);
        const int side = std::min(width, height);
        const int left = (width - side) / 2, top = (height - side) / 2;
        if (def.tier > 0)
            DrawTierDisc(out, left, top, side, StyleOfTier(def.tier));
        for (const SpriteLayer& layer : def.layers) {
            SDL_Surface* glyph = Glyph(layer.utf8);
            if (!glyph)
                continue; // logged once by Glyph; the other layers still draw
            int gw = 0, gh = 0;
            GlyphSize(glyph, static_cast<float>(side) * layer.size, gw, gh);
            if (SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, gw, gh, 32, SDL_PIXELFORMAT_ARGB8888)) {
                Resample(glyph, scaled);
                // layer.at marks the layer's centre as a share of the square: with side 100, at.x
                // = 0.25 and a glyph 40 wide, the left edge falls at 25 - 20 = 5.
                const int cx = left + static_cast<int>(std::lround(layer.at.x * static_cast<float>(side)));
                const int cy = top + static_cast<int>(std::lround(layer.at.y * static_cast<float>(side)));
                BlendOver(scaled, out, cx - gw / 2, cy - gh / 2);
                SDL_FreeSurface(scaled);
            }
        }
        // Tinting after everything is laid down fades the badge as one picture. Fading the parts
        // singly would let the disc show through the emoji.
        Multiply(out, color);
        return out;
    }
    if (def.shape == SpriteShape::Emoji) {
        SDL_Surface* glyph = Glyph(def.utf8);
        if (!glyph) {
            SDL_FreeSurface(out);
            return nullptr;
        }
        if (def.tier == 0) {
            // The glyph is stretched to the whole width and height, so the caller should ask for a
            // size with the glyph's aspect, as FitRect gives.
            Resample(glyph, out);
            Multiply(out, color);
            return out;
        }
        // The badge fills the square in the middle, the emoji stands on it.
        SDL_FillRect(out, nullptr, 0);
        const TierStyle style = StyleOfTier(def.tier);
        const int side = std::min(width, height);
        const int left = (width - side) / 2, top = (height - side) / 2;
        DrawTierDisc(out, left, top, side, style);
        int gw = 0, gh = 0;
        GlyphSize(glyph, static_cast<float>(side) * style.emojiScale, gw, gh);
        if (SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, gw, gh, 32, SDL_PIXELFORMAT_ARGB8888)) {
            Resample(glyph, scaled);
            BlendOver(scaled, out, left + (side - gw) / 2, top + (side - gh) / 2);
            SDL_FreeSurface(scaled);
        }
        Multiply(out, color);
        return out;
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        Uint32* row = Row(out, y);
        for (int x = 0; x < width; ++x) {
            const float coverage = ShapeCoverage(def.shape, x + 0.5f, y + 0.5f, w, h, radius);
            // Coverage goes into alpha only; the colour stays whole at the edge, so a blended rim
            // does not turn dark.
            row[x] = coverage > 0 ? Pack(coverage * color.a, color.r, color.g, color.b) : 0;
        }
    }
    return out;
}

float SpritePictures::AlphaAt(const SpriteDefinition& def, Vector2 point, const Rect& box) {
    const Rect fit = FitRect(def, box);
    // The size check also guards the divisions that follow.
    if (!fit.Contains(point) || fit.width <= 0 || fit.height <= 0)
        return 0;
    const float u = (point.x - fit.x) / fit.width, v = (point.y - fit.y) / fit.height;
    if (def.shape == SpriteShape::Emoji && !def.layers.empty() && def.tier == 0) {
        // A tap counts on any layer's own pixels.
        float alpha = 0;
        for (const SpriteLayer& layer : def.layers) {
            SDL_Surface* glyph = Glyph(layer.utf8);
            if (!glyph)
                continue;
            // Repeats GlyphSize's fitting in box units without rounding, so the tested area
            // follows the drawn layer at any scale.
            const float side = fit.width * layer.size;
            const float aspect = static_cast<float>(glyph->w) / static_cast<float>(glyph->h);
            const float gw = aspect >= 1 ? side : side * aspect, gh = aspect >= 1 ? side / aspect : side;
            const float lu = (point.x - (fit.x + layer.at.x * fit.width - gw / 2)) / gw;
            const float lv = (point.y - (fit.y + layer.at.y * fit.height - gh / 2)) / gh;
            if (lu < 0 || lu >= 1 || lv < 0 || lv >= 1)
                continue;
            const int x = std::clamp(static_cast<int>(lu * static_cast<float>(glyph->w)), 0, glyph->w - 1);
            const int y = std::clamp(static_cast<int>(lv * static_cast<float>(glyph->h)), 0, glyph->h - 1);
            // Overlapping layers give the strongest alpha among them, not their blend.
            alpha = std::max(alpha, static_cast<float>(Row(glyph, y)[x] >> 24) / 255);
        }
        return alpha * def.color.a;
    }
    // A badge is hit anywhere on its disc, whatever the emoji's own alpha is there, and no glyph
    // is needed.
    if (def.shape == SpriteShape::Emoji && def.tier > 0)
        return ShapeCoverage(SpriteShape::Circle, u * fit.width, v * fit.height, fit.width, fit.height, 0) *
               def.color.a;
    if (def.shape != SpriteShape::Emoji)
        return ShapeCoverage(def.shape, u * fit.width, v * fit.height, fit.width, fit.height, def.radius) * def.color.a;
    SDL_Surface* glyph = Glyph(def.utf8);
    if (!glyph)
        return 0;
    // The clamp keeps a position at the very edge on the last column: u = 1 would otherwise index
    // one past it.
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(glyph->w)), 0, glyph->w - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(glyph->h)), 0, glyph->h - 1);
    return static_cast<float>(Row(glyph, y)[x] >> 24) / 255 * def.color.a;
}

} // namespace platform::render
