#include "platform/render/SpritePictures.h"

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::render {

namespace {

// Coverage (0..1) of the pixel whose centre is (x, y) by a shape filling a w x h box.
float ShapeCoverage(SpriteShape shape, float x, float y, float w, float h, float radius) {
    if (shape == SpriteShape::Rect)
        return 1;
    if (shape == SpriteShape::Circle) {
        const float hx = w / 2, hy = h / 2;
        const float nx = (x - hx) / hx, ny = (y - hy) / hy;
        const float d = (std::sqrt(nx * nx + ny * ny) - 1) * std::min(hx, hy);
        return std::clamp(0.5f - d, 0.0f, 1.0f);
    }
    const float r = std::clamp(shape == SpriteShape::Bar ? std::min(w, h) / 2 : radius, 0.0f, std::min(w, h) / 2);
    // Distance from the rounded box: only the corner squares need it.
    const float qx = std::fabs(x - w / 2) - (w / 2 - r);
    const float qy = std::fabs(y - h / 2) - (h / 2 - r);
    if (qx <= 0 || qy <= 0) {
        const float edge = std::max(qx, qy) - r;
        return std::clamp(0.5f - edge, 0.0f, 1.0f);
    }
    const float d = std::sqrt(qx * qx + qy * qy) - r;
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

Uint32* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

Uint32 Pack(float a, float r, float g, float b) {
    auto c = [](float v) { return static_cast<Uint32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return c(a) << 24 | c(r) << 16 | c(g) << 8 | c(b);
}

// Area-averaged downscale with premultiplied alpha, so transparent edges do not darken.
void AreaResample(SDL_Surface* src, SDL_Surface* dst) {
    const float sx = static_cast<float>(src->w) / static_cast<float>(dst->w);
    const float sy = static_cast<float>(src->h) / static_cast<float>(dst->h);
    for (int y = 0; y < dst->h; ++y) {
        const float y0 = y * sy, y1 = (y + 1) * sy;
        Uint32* out = Row(dst, y);
        for (int x = 0; x < dst->w; ++x) {
            const float x0 = x * sx, x1 = (x + 1) * sx;
            float a = 0, r = 0, g = 0, b = 0, area = 0;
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
            out[x] = a > 0 ? Pack(a / area, r / a, g / a, b / a) : 0;
        }
    }
}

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

} // namespace

SpritePictures& SpritePictures::Shared() {
    static SpritePictures pictures;
    return pictures;
}

SpritePictures::~SpritePictures() {
    for (auto& [name, surface] : _glyphs)
        if (surface)
            SDL_FreeSurface(surface);
}

SDL_Surface* SpritePictures::Glyph(const std::string& utf8) {
    auto it = _glyphs.find(utf8);
    if (it != _glyphs.end())
        return it->second;
    SDL_Surface* glyph = nullptr;
    if (TTF_Font* font = FontLibrary::Shared().Emoji()) {
        if (SDL_Surface* raw = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            glyph = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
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
    SDL_Surface* glyph = Glyph(def.utf8);
    const float aspect = glyph ? static_cast<float>(glyph->w) / static_cast<float>(glyph->h) : 1.0f;
    float w = box.width, h = box.width / aspect;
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
    if (def.shape == SpriteShape::Emoji) {
        SDL_Surface* glyph = Glyph(def.utf8);
        if (!glyph) {
            SDL_FreeSurface(out);
            return nullptr;
        }
        if (width <= glyph->w && height <= glyph->h)
            AreaResample(glyph, out);
        else
            SDL_SoftStretchLinear(glyph, nullptr, out, nullptr);
        Multiply(out, color);
        return out;
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        Uint32* row = Row(out, y);
        for (int x = 0; x < width; ++x) {
            const float coverage = ShapeCoverage(def.shape, x + 0.5f, y + 0.5f, w, h, radius);
            row[x] = coverage > 0 ? Pack(coverage * color.a, color.r, color.g, color.b) : 0;
        }
    }
    return out;
}

float SpritePictures::AlphaAt(const SpriteDefinition& def, Vector2 point, const Rect& box) {
    const Rect fit = FitRect(def, box);
    if (!fit.Contains(point) || fit.width <= 0 || fit.height <= 0)
        return 0;
    const float u = (point.x - fit.x) / fit.width, v = (point.y - fit.y) / fit.height;
    if (def.shape != SpriteShape::Emoji)
        return ShapeCoverage(def.shape, u * fit.width, v * fit.height, fit.width, fit.height, def.radius) * def.color.a;
    SDL_Surface* glyph = Glyph(def.utf8);
    if (!glyph)
        return 0;
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(glyph->w)), 0, glyph->w - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(glyph->h)), 0, glyph->h - 1);
    return static_cast<float>(Row(glyph, y)[x] >> 24) / 255 * def.color.a;
}

} // namespace platform::render
