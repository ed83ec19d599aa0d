// The pictures behind sprite names, drawn on the CPU: emoji glyphs rendered once each from the colour
// emoji font (at its bitmap size) and shapes rasterised with smooth edges, at any size and tint. The
// renderers turn these into textures; pointer hits read their alpha. Emoji keep their aspect inside the
// rectangle they are drawn in, centred; shapes fill it. Process-wide cache, main thread only.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/SpriteTable.h"

#include <string>
#include <unordered_map>

struct SDL_Surface;

namespace platform::render {

class SpritePictures {
public:
    static SpritePictures& Shared();
    ~SpritePictures();
    SpritePictures(const SpritePictures&) = delete;
    SpritePictures& operator=(const SpritePictures&) = delete;

    // Where the sprite's picture lands in a box.
    Rect FitRect(const SpriteDefinition& def, const Rect& box);
    // A width x height ARGB picture of the sprite, colours multiplied by its base colour and the tint;
    // the caller frees it. radius: a rounded panel's corner radius in these pixels. nullptr when the
    // picture cannot be made (no emoji font, an emoji the font lacks).
    SDL_Surface* Render(const SpriteDefinition& def, int width, int height, Color tint, float radius);
    // The picture's alpha (0..1) at a point of the box it is drawn in; 0 outside the picture.
    float AlphaAt(const SpriteDefinition& def, Vector2 point, const Rect& box);

private:
    SpritePictures() = default;
    // The emoji's glyph at the font's bitmap size, cached; nullptr when it cannot be drawn.
    SDL_Surface* Glyph(const std::string& utf8);

    std::unordered_map<std::string, SDL_Surface*> _glyphs;
};

} // namespace platform::render
