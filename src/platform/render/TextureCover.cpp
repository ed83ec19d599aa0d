#include "platform/render/TextureCover.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>

namespace platform::render {

namespace {

// An opaque box smaller than this, or than this share of the picture, is not worth the extra copies.
constexpr int MinOpaquePixels = 64 * 64;
constexpr int MinOpaqueShare = 4; // a quarter

uint8_t AlphaAt(const SDL_Surface* s, int x, int y) {
    return static_cast<uint8_t>(
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24);
}

bool RowOpaque(const SDL_Surface* s, int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
        if (AlphaAt(s, x, y) != 255)
            return false;
    return true;
}

bool ColumnOpaque(const SDL_Surface* s, int x, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        if (AlphaAt(s, x, y) != 255)
            return false;
    return true;
}

// The opaque run through the middle row, grown up and down while its rows stay opaque; or the same with
// columns for rows. The larger of the two: most of a rounded panel, a good part of a disc.
SDL_Rect OpaqueBox(const SDL_Surface* s, const SDL_Rect& visible) {
    const int cx = visible.x + visible.w / 2, cy = visible.y + visible.h / 2;
    if (AlphaAt(s, cx, cy) != 255)
        return {};
    int x0 = cx, x1 = cx + 1;
    while (x0 > visible.x && AlphaAt(s, x0 - 1, cy) == 255)
        --x0;
    while (x1 < visible.x + visible.w && AlphaAt(s, x1, cy) == 255)
        ++x1;
    int y0 = cy, y1 = cy + 1;
    while (y0 > visible.y && RowOpaque(s, y0 - 1, x0, x1))
        --y0;
    while (y1 < visible.y + visible.h && RowOpaque(s, y1, x0, x1))
        ++y1;
    const SDL_Rect wide{x0, y0, x1 - x0, y1 - y0};

    int ty0 = cy, ty1 = cy + 1;
    while (ty0 > visible.y && AlphaAt(s, cx, ty0 - 1) == 255)
        --ty0;
    while (ty1 < visible.y + visible.h && AlphaAt(s, cx, ty1) == 255)
        ++ty1;
    int tx0 = cx, tx1 = cx + 1;
    while (tx0 > visible.x && ColumnOpaque(s, tx0 - 1, ty0, ty1))
        --tx0;
    while (tx1 < visible.x + visible.w && ColumnOpaque(s, tx1, ty0, ty1))
        ++tx1;
    const SDL_Rect tall{tx0, ty0, tx1 - tx0, ty1 - ty0};
    return wide.w * wide.h >= tall.w * tall.h ? wide : tall;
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
