#include "platform/render/TextureCover.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace platform::render {

namespace {

// An opaque box smaller than this, or than this share of the picture, is not worth the extra copies.
constexpr int MinOpaquePixels = 64 * 64;
constexpr int MinOpaqueShare = 4; // a quarter

uint8_t AlphaAt(const SDL_Surface* s, int x, int y) {
    return static_cast<uint8_t>(
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24);
}

// The opaque run through the middle along rows (or columns), grown across them while its lines stay opaque.
SDL_Rect OpaqueCross(const SDL_Surface* s, const SDL_Rect& visible, bool rows) {
    // u runs along the line, v across the lines.
    const auto at = [&](int u, int v) { return rows ? AlphaAt(s, u, v) : AlphaAt(s, v, u); };
    const int uMin = rows ? visible.x : visible.y, uEnd = uMin + (rows ? visible.w : visible.h);
    const int vMin = rows ? visible.y : visible.x, vEnd = vMin + (rows ? visible.h : visible.w);
    const int cu = uMin + (uEnd - uMin) / 2, cv = vMin + (vEnd - vMin) / 2;
    if (at(cu, cv) != 255)
        return {};
    int u0 = cu, u1 = cu + 1;
    while (u0 > uMin && at(u0 - 1, cv) == 255)
        --u0;
    while (u1 < uEnd && at(u1, cv) == 255)
        ++u1;
    const auto lineOpaque = [&](int v) {
        for (int u = u0; u < u1; ++u)
            if (at(u, v) != 255)
                return false;
        return true;
    };
    int v0 = cv, v1 = cv + 1;
    while (v0 > vMin && lineOpaque(v0 - 1))
        --v0;
    while (v1 < vEnd && lineOpaque(v1))
        ++v1;
    return rows ? SDL_Rect{u0, v0, u1 - u0, v1 - v0} : SDL_Rect{v0, u0, v1 - v0, u1 - u0};
}

// A box grown from the middle pixel one line at a time on each side in turn, each side as long as its new line
// is opaque: about the square inside a disc.
SDL_Rect OpaqueGrown(const SDL_Surface* s, const SDL_Rect& visible) {
    int x0 = visible.x + visible.w / 2, y0 = visible.y + visible.h / 2;
    if (AlphaAt(s, x0, y0) != 255)
        return {};
    int x1 = x0 + 1, y1 = y0 + 1;
    const auto rowOpaque = [&](int y) {
        for (int x = x0; x < x1; ++x)
            if (AlphaAt(s, x, y) != 255)
                return false;
        return true;
    };
    const auto columnOpaque = [&](int x) {
        for (int y = y0; y < y1; ++y)
            if (AlphaAt(s, x, y) != 255)
                return false;
        return true;
    };
    for (bool grew = true; grew;) {
        grew = false;
        if (y0 > visible.y && rowOpaque(y0 - 1))
            --y0, grew = true;
        if (y1 < visible.y + visible.h && rowOpaque(y1))
            ++y1, grew = true;
        if (x0 > visible.x && columnOpaque(x0 - 1))
            --x0, grew = true;
        if (x1 < visible.x + visible.w && columnOpaque(x1))
            ++x1, grew = true;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The largest of the two crosses and the grown box: most of a rounded panel, the square inside a disc.
SDL_Rect OpaqueBox(const SDL_Surface* s, const SDL_Rect& visible) {
    SDL_Rect best = OpaqueCross(s, visible, true);
    for (const SDL_Rect& other : {OpaqueCross(s, visible, false), OpaqueGrown(s, visible)})
        if (other.w * other.h > best.w * best.h)
            best = other;
    return best;
}

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& source,
          const SDL_Rect& target) {
    if (part.w <= 0 || part.h <= 0)
        return;
    const SDL_Rect to{target.x + part.x - source.x, target.y + part.y - source.y, part.w, part.h};
    SDL_RenderCopy(renderer, texture, &part, &to);
}

} // namespace

TextureCover FindCover(const SDL_Surface* picture) {
    TextureCover cover;
    if (!picture)
        return cover;
    cover.visible = {0, 0, picture->w, picture->h};
    if (!picture->format || picture->format->format != SDL_PIXELFORMAT_ARGB8888 || !picture->pixels ||
        SDL_MUSTLOCK(picture) || picture->w <= 0 || picture->h <= 0)
        return cover;
    int top = 0, bottom = picture->h, left = picture->w, right = 0;
    while (top < bottom && [&] {
        for (int x = 0; x < picture->w; ++x)
            if (AlphaAt(picture, x, top))
                return false;
        return true;
    }())
        ++top;
    while (bottom > top && [&] {
        for (int x = 0; x < picture->w; ++x)
            if (AlphaAt(picture, x, bottom - 1))
                return false;
        return true;
    }())
        --bottom;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < picture->w; ++x)
            if (AlphaAt(picture, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    if (top >= bottom || left >= right) {
        cover.visible = {};
        return cover;
    }
    cover.visible = {left, top, right - left, bottom - top};
    const SDL_Rect box = OpaqueBox(picture, cover.visible);
    const int area = box.w * box.h;
    if (area >= MinOpaquePixels && area * MinOpaqueShare >= picture->w * picture->h)
        cover.opaque = box;
    return cover;
}

void CopyCovered(SDL_Renderer* renderer, SDL_Texture* texture, const TextureCover& cover, const SDL_Rect& source,
                 const SDL_Rect& target, bool straight) {
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&source, &cover.visible, &shown))
        return;
    // Scaled to a window that is not at our size, the parts would each be cut to whole pixels on their own
    // and meet a pixel apart: the picture is copied whole there.
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) {
        SDL_RenderCopy(renderer, texture, &source, &target);
        return;
    }
    SDL_Rect inner{};
    if (!straight || !SDL_IntersectRect(&shown, &cover.opaque, &inner)) {
        Copy(renderer, texture, shown, source, target);
        return;
    }
    // The blended frame round the opaque box (above, below, left, right), then the box itself straight.
    const int shownBottom = shown.y + shown.h, innerBottom = inner.y + inner.h;
    const int shownRight = shown.x + shown.w, innerRight = inner.x + inner.w;
    Copy(renderer, texture, {shown.x, shown.y, shown.w, inner.y - shown.y}, source, target);
    Copy(renderer, texture, {shown.x, innerBottom, shown.w, shownBottom - innerBottom}, source, target);
    Copy(renderer, texture, {shown.x, inner.y, inner.x - shown.x, inner.h}, source, target);
    Copy(renderer, texture, {innerRight, inner.y, shownRight - innerRight, inner.h}, source, target);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    Copy(renderer, texture, inner, source, target);
    SDL_SetTextureBlendMode(texture, mode);
}

} // namespace platform::render
