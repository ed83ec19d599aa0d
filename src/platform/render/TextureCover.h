// Where a picture's pixels show and where they hide what is under them: the box round its pixels that are not
// fully transparent, and a box of fully opaque pixels inside it. A copy without scaling then leaves out the
// transparent margin (it would change nothing under it) and copies the opaque box straight, without blending,
// which gives the very pixels a blended copy gives there; only the rest is blended, pixel by pixel. Leans on
// SDL's renderer and surfaces.
#pragma once

#include <SDL2/SDL_rect.h>

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::render {

struct TextureCover {
    SDL_Rect visible{}; // every pixel outside it is fully transparent (empty: nothing shows)
    SDL_Rect opaque{};  // every pixel inside it is fully opaque (empty: none worth copying straight)
};

// The cover of a 32-bit ARGB picture; any other picture counts as visible everywhere and opaque nowhere.
TextureCover FindCover(const SDL_Surface* picture);

// Copies `source` of a texture made from a picture of that cover to `target` of the same size, as one blended
// copy would draw it. Split into parts only where the renderer's units are the target's pixels (scale 1). `straight`:
// the texture's opaque pixels stay opaque as drawn (no alpha below 255 laid on them, its blend mode the plain blend),
// so its opaque box may be copied straight.
void CopyCovered(SDL_Renderer* renderer, SDL_Texture* texture, const TextureCover& cover, const SDL_Rect& source,
                 const SDL_Rect& target, bool straight);

} // namespace platform::render
