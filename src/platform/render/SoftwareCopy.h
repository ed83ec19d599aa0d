// A picture laid over a software surface through an affine map in one pass, by our own loop: each pixel of the
// surface whose centre falls on the picture takes the picture's pixel there (the nearest, as SDL samples a
// texture of the nearest scale mode), blended as SDL's software renderer blends a texture (its alpha times the
// copy's alpha, then laid over or added, each product rounded down as SDL rounds it). SDL makes a scaled and
// turned copy in several passes through surfaces it makes for each copy (scaled, turned, then blended); this
// visits only the pixels the picture covers. Also the small shapes particles are drawn as. Knows 32-bit ARGB
// surfaces (the headless renderer's); leans on nothing but SDL's surface and rectangle types and our matrix.
#pragma once

#include "platform/render/SoftwareFill.h"
#include "platform/ui/Matrix2D.h"

#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace platform::render {

// Lays the part `source` of `picture` over `target`, the picture's pixel coordinates carried to the target's by
// `toTarget`, cut to `clip` (when given) and to the target. False, with nothing drawn, when a surface is not one
// this loop knows (or the picture is shrunk past what its fixed point holds); the caller then leaves the copy to
// SDL.
bool CopySoftwareSurface(SDL_Surface* target, const SDL_Surface* picture, const SDL_Rect& source,
                         const ui::Matrix2D& toTarget, const SDL_Rect* clip, uint8_t alpha, SoftwareBlend mode);

// An octagon (a small disc: the centre's eight rim points at `radius`) or a square of half side `radius`
// centred at (x, y) in the target's pixels, filled with one colour as FillSoftwareSurface fills a box: each
// pixel whose centre lies inside. False when the surface is not one the loop knows.
bool FillSoftwareOctagon(SDL_Surface* target, float x, float y, float radius, const SDL_Rect* clip, uint8_t r,
                         uint8_t g, uint8_t b, uint8_t a, SoftwareBlend mode);
bool FillSoftwareSquare(SDL_Surface* target, float x, float y, float radius, const SDL_Rect* clip, uint8_t r,
                        uint8_t g, uint8_t b, uint8_t a, SoftwareBlend mode);

} // namespace platform::render
