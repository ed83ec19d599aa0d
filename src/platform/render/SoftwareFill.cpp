#include "platform/render/SoftwareFill.h"

#include <SDL2/SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::render {

namespace {

constexpr uint32_t Lanes = 0x00ff00ffu; // two channels of a pixel, each in its own 16-bit lane

// floor(x / 255) in each 16-bit lane; exact for lanes up to 255 * 255, which never carry into the next.
uint32_t Div255(uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & Lanes)) >> 8) & Lanes;
}

// Each lane capped at 255 (lanes up to 510).
uint32_t Saturate(uint32_t x) {
    const uint32_t over = x & 0x01000100u;
    return (x | (over - (over >> 8))) & Lanes;
}

} // namespace

bool FillSoftwareSurface(SDL_Surface* surface, const SDL_Rect& box, const SDL_Rect* clip, uint8_t r, uint8_t g,
                         uint8_t b, uint8_t a, SoftwareBlend mode) {
    if (!surface || !surface->pixels || !surface->format || surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    SDL_Rect area{}, cut{};
    if (!SDL_IntersectRect(&box, &bounds, &area))
        return true;
    if (clip) {
        if (!SDL_IntersectRect(&area, clip, &cut))
            return true;
        area = cut;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return false;
    // SDL's blend: each channel d * (255 - a) / 255 + s * a / 255, the alpha's source being a itself; its add:
    // d + s * a / 255 capped at 255, the alpha kept. Both products rounded down, as SDL does.
    const uint32_t pr = r * a / 255u, pg = g * a / 255u, pb = b * a / 255u;
    const uint32_t inverse = 255u - a;
    const uint32_t sourceRb = (pr << 16) | pb;
    const uint32_t sourceAg = (static_cast<uint32_t>(a) << 16) | pg;
#if defined(__SSE2__)
    // Four pixels at a time, a channel in each 16-bit lane: the same sums, exact in 16 bits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i inverse16 = _mm_set1_epi16(static_cast<short>(inverse));
    const __m128i one16 = _mm_set1_epi16(1);
    const __m128i source16 =
        _mm_set_epi16(static_cast<short>(a), static_cast<short>(pr), static_cast<short>(pg), static_cast<short>(pb),
                      static_cast<short>(a), static_cast<short>(pr), static_cast<short>(pg), static_cast<short>(pb));
    const __m128i added = _mm_set1_epi32(static_cast<int>((pr << 16) | (pg << 8) | pb));
    const auto blend16 = [&](__m128i d) {
        const __m128i x = _mm_mullo_epi16(d, inverse16);
        return _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one16), _mm_srli_epi16(x, 8)), 8), source16);
    };
#endif
    auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(area.y) * surface->pitch;
    for (int y = 0; y < area.h; ++y, row += surface->pitch) {
        uint32_t* p = reinterpret_cast<uint32_t*>(row) + area.x;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= area.w; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(p + x);
            const __m128i d = _mm_loadu_si128(at);
            if (mode == SoftwareBlend::Blend)
                _mm_storeu_si128(
                    at, _mm_packus_epi16(blend16(_mm_unpacklo_epi8(d, zero)), blend16(_mm_unpackhi_epi8(d, zero))));
            else
                _mm_storeu_si128(at, _mm_adds_epu8(d, added));
        }
#endif
        if (mode == SoftwareBlend::Blend) {
            for (; x < area.w; ++x) {
                const uint32_t d = p[x];
                const uint32_t rb = Div255((d & Lanes) * inverse) + sourceRb;
                const uint32_t ag = Div255(((d >> 8) & Lanes) * inverse) + sourceAg;
                p[x] = rb | (ag << 8);
            }
        } else {
            for (; x < area.w; ++x) {
                const uint32_t d = p[x];
                const uint32_t rb = Saturate((d & Lanes) + sourceRb);
                const uint32_t green = ((d >> 8) & 0xffu) + pg;
                p[x] = (d & 0xff000000u) | rb | ((green > 255u ? 255u : green) << 8);
            }
        }
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return true;
}

} // namespace platform::render
