#include "platform/render/SoftwareCopy.h"

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::render {

namespace {

bool Known(const SDL_Surface* s) {
    return s && s->pixels && s->format && s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s);
}

// The pixels of the target a box reaches, cut to the target and the clip; false when none.
bool Area(const SDL_Surface* target, int x0, int y0, int x1, int y1, const SDL_Rect* clip, SDL_Rect& area) {
    const SDL_Rect box{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    const SDL_Rect bounds{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&box, &bounds, &area))
        return false;
    SDL_Rect cut{};
    if (clip) {
        if (!SDL_IntersectRect(&area, clip, &cut))
            return false;
        area = cut;
    }
    return true;
}

// The whole pixels along a row whose centres lie within [from, to): first, end.
void Span(float from, float to, int& first, int& end) {
    first = static_cast<int>(std::ceil(from - 0.5f));
    end = static_cast<int>(std::ceil(to - 0.5f));
}

// Fills a shape row by row: `halfWidth(dy)` is its half width at a row whose centre lies dy from the middle (below
// zero: the row misses it).
template <class HalfWidth>
bool FillRows(SDL_Surface* target, float x, float y, float radius, const SDL_Rect* clip, uint8_t r, uint8_t g,
              uint8_t b, uint8_t a, SoftwareBlend mode, const HalfWidth& halfWidth) {
    if (!Known(target))
        return false;
    if (!(radius > 0) || a == 0)
        return true;
    int top = 0, bottom = 0, left = 0, right = 0;
    Span(y - radius, y + radius, top, bottom);
    Span(x - radius, x + radius, left, right);
    SDL_Rect area{};
    if (!Area(target, left, top, right, bottom, clip, area))
        return true;
    for (int row = area.y; row < area.y + area.h; ++row) {
        const float half = halfWidth(std::fabs(static_cast<float>(row) + 0.5f - y));
        if (half <= 0)
            continue;
        int first = 0, end = 0;
        Span(x - half, x + half, first, end);
        const SDL_Rect line{first, row, end - first, 1};
        if (line.w > 0)
            FillSoftwareSurface(target, line, &area, r, g, b, a, mode);
    }
    return true;
}

} // namespace

bool CopySoftwareSurface(SDL_Surface* target, const SDL_Surface* picture, const SDL_Rect& source,
                         const ui::Matrix2D& toTarget, const SDL_Rect* clip, uint8_t alpha, SoftwareBlend mode) {
    if (!Known(target) || !Known(picture))
        return false;
    SDL_Rect src{};
    const SDL_Rect whole{0, 0, picture->w, picture->h};
    if (!SDL_IntersectRect(&source, &whole, &src) || alpha == 0)
        return true;
    const ui::Matrix2D& m = toTarget;
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f)
        return true; // no area: nothing shows
    const ui::Matrix2D inverse = m.Inverse();
    // The fixed point below holds a picture up to 32,767 pixels a side, stepped by less than half of that.
    constexpr float Largest = 16384;
    if (picture->w >= 32768 || picture->h >= 32768 || std::fabs(inverse.a) >= Largest ||
        std::fabs(inverse.b) >= Largest)
        return false;
    const Rect reach = m.Bounds(Rect{static_cast<float>(src.x), static_cast<float>(src.y), static_cast<float>(src.w),
                                     static_cast<float>(src.h)});
    SDL_Rect area{};
    if (!Area(target, static_cast<int>(std::floor(reach.x)), static_cast<int>(std::floor(reach.y)),
              static_cast<int>(std::ceil(reach.x + reach.width)), static_cast<int>(std::ceil(reach.y + reach.height)),
              clip, area))
        return true;
    // Where a pixel's centre falls in the picture, in 16.16 fixed point, stepping along a row.
    constexpr float One = 65536.0f;
    const auto stepU = static_cast<int32_t>(std::lround(inverse.a * One));
    const auto stepV = static_cast<int32_t>(std::lround(inverse.b * One));
    const uint32_t alphaMod = alpha;
    const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
    const int pitch = picture->pitch;
    for (int row = area.y; row < area.y + area.h; ++row) {
        const float cy = static_cast<float>(row) + 0.5f;
        float startX = static_cast<float>(area.x) + 0.5f;
        // The stretch of the row whose centres fall inside the source, a pixel wider each way (each pixel is
        // checked again below).
        const float u0 = inverse.a * startX + inverse.c * cy + inverse.tx;
        const float v0 = inverse.b * startX + inverse.d * cy + inverse.ty;
        float from = 0, to = static_cast<float>(area.w - 1);
        const auto narrow = [&](float at, float step, float low, float high) {
            if (std::fabs(step) < 1e-9f) {
                if (at < low || at >= high)
                    to = -1;
                return;
            }
            float t0 = (low - at) / step, t1 = (high - at) / step;
            if (t0 > t1)
                std::swap(t0, t1);
            from = std::max(from, std::floor(t0) - 1);
            to = std::min(to, std::ceil(t1) + 1);
        };
        narrow(u0, inverse.a, static_cast<float>(src.x), static_cast<float>(src.x + src.w));
        narrow(v0, inverse.b, static_cast<float>(src.y), static_cast<float>(src.y + src.h));
        if (to < from)
            continue;
        const int first = static_cast<int>(from), last = static_cast<int>(to);
        startX += static_cast<float>(first);
        int32_t u = static_cast<int32_t>(std::floor((inverse.a * startX + inverse.c * cy + inverse.tx) * One));
        int32_t v = static_cast<int32_t>(std::floor((inverse.b * startX + inverse.d * cy + inverse.ty) * One));
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                static_cast<ptrdiff_t>(row) * target->pitch) +
                    area.x;
        // The picture's pixel under a pixel's centre; 0 (fully transparent) off the source.
        const auto sample = [&](int32_t atU, int32_t atV) -> uint32_t {
            const int ui = atU >> 16, vi = atV >> 16;
            if (static_cast<unsigned>(ui - src.x) >= static_cast<unsigned>(src.w) ||
                static_cast<unsigned>(vi - src.y) >= static_cast<unsigned>(src.h))
                return 0;
            return reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(vi) * pitch)[ui];
        };
        int i = first;
#if defined(__SSE2__)
        if (mode == SoftwareBlend::Blend) {
            // Four pixels at a time, a channel in each 16-bit lane (b, g, r, a of two pixels in a register): the
            // same products as below, exact in 16 bits. A transparent pixel leaves the target as it is.
            const __m128i zero = _mm_setzero_si128();
            const __m128i one16 = _mm_set1_epi16(1);
            const __m128i full16 = _mm_set1_epi16(255);
            const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
            const __m128i mod16 = _mm_set1_epi16(static_cast<short>(alphaMod));
            const auto div255 = [&](__m128i x) {
                return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one16), _mm_srli_epi16(x, 8)), 8);
            };
            const auto blend = [&](__m128i s16, __m128i d16) {
                __m128i a16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3)),
                                                  _MM_SHUFFLE(3, 3, 3, 3));
                if (alphaMod != 255)
                    a16 = div255(_mm_mullo_epi16(a16, mod16));
                // The colour times its alpha; the alpha lane times 255 keeps the alpha itself.
                const __m128i own = div255(_mm_mullo_epi16(_mm_or_si128(_mm_andnot_si128(alphaLanes, s16), alphaLanes), a16));
                return _mm_add_epi16(own, div255(_mm_mullo_epi16(d16, _mm_sub_epi16(full16, a16))));
            };
            for (; i + 4 <= last + 1; i += 4) {
                const uint32_t s0 = sample(u, v), s1 = sample(u + stepU, v + stepV);
                const uint32_t s2 = sample(u + 2 * stepU, v + 2 * stepV), s3 = sample(u + 3 * stepU, v + 3 * stepV);
                u += 4 * stepU;
                v += 4 * stepV;
                if (((s0 | s1 | s2 | s3) >> 24) == 0)
                    continue;
                const __m128i sv =
                    _mm_set_epi32(static_cast<int>(s3), static_cast<int>(s2), static_cast<int>(s1), static_cast<int>(s0));
                auto* at = reinterpret_cast<__m128i*>(out + i);
                const __m128i d = _mm_loadu_si128(at);
                _mm_storeu_si128(at, _mm_packus_epi16(blend(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(d, zero)),
                                                      blend(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(d, zero))));
            }
        }
#endif
        for (; i <= last; ++i, u += stepU, v += stepV) {
            const uint32_t s = sample(u, v);
            uint32_t sa = s >> 24;
            if (alphaMod != 255)
                sa = sa * alphaMod / 255;
            if (sa == 0)
                continue;
            uint32_t sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
            uint32_t& d = out[i];
            if (mode == SoftwareBlend::Blend && sa == 255) {
                d = 0xff000000u | (s & 0x00ffffffu);
                continue;
            }
            if (sa < 255) {
                sr = sr * sa / 255;
                sg = sg * sa / 255;
                sb = sb * sa / 255;
            }
            const uint32_t dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = d >> 24;
            if (mode == SoftwareBlend::Blend) {
                const uint32_t keep = 255 - sa;
                d = ((sa + keep * da / 255) << 24) | ((sr + keep * dr / 255) << 16) | ((sg + keep * dg / 255) << 8) |
                    (sb + keep * db / 255);
            } else {
                d = (da << 24) | (std::min(sr + dr, 255u) << 16) | (std::min(sg + dg, 255u) << 8) |
                    std::min(sb + db, 255u);
            }
        }
    }
    return true;
}

bool FillSoftwareOctagon(SDL_Surface* target, float x, float y, float radius, const SDL_Rect* clip, uint8_t r,
                         uint8_t g, uint8_t b, uint8_t a, SoftwareBlend mode) {
    // The rim points lie at every eighth of a turn from (radius, 0): the sides between them meet the rows at
    // these half widths.
    const float diagonal = radius * std::numbers::sqrt2_v<float> / 2;
    const float slope = std::numbers::sqrt2_v<float> - 1;
    return FillRows(target, x, y, radius, clip, r, g, b, a, mode, [&](float dy) {
        if (dy >= radius)
            return -1.0f;
        return dy <= diagonal ? radius - dy * slope : (radius - dy) / slope;
    });
}

bool FillSoftwareSquare(SDL_Surface* target, float x, float y, float radius, const SDL_Rect* clip, uint8_t r,
                        uint8_t g, uint8_t b, uint8_t a, SoftwareBlend mode) {
    return FillRows(target, x, y, radius, clip, r, g, b, a, mode,
                    [&](float dy) { return dy < radius ? radius : -1.0f; });
}

} // namespace platform::render
