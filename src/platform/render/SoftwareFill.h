// A solid colour laid over a box of a software surface by our own loop instead of SDL's generic per-pixel one,
// with exactly the pixels SDL's software renderer gives a filled rectangle in its blend and add modes (each
// channel's products rounded down as SDL rounds them), several times faster over a large box such as a
// window's full-screen shade. Knows 32-bit ARGB surfaces (the headless renderer's); leans on nothing but SDL's
// surface and rectangle types.
#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace platform::render {

enum class SoftwareBlend { Blend, Add };

// Lays r, g, b at alpha a over `box`, cut to `clip` (when given) and to the surface. False, with nothing
// drawn, when the surface is not one this loop knows; the caller then leaves the box to SDL.
bool FillSoftwareSurface(SDL_Surface* surface, const SDL_Rect& box, const SDL_Rect* clip, uint8_t r, uint8_t g,
                         uint8_t b, uint8_t a, SoftwareBlend mode);

} // namespace platform::render
