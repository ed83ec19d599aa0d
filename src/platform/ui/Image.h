// A picture widget: a sprite from the sprite table (data/sprites.json) by name, tinted by the colour, drawn
// whole, filled to a fraction (bars, cooldown rings), sliced (the sprite's border corners kept at their size,
// its edges stretched along, its middle stretched both ways) or tiled (the same, the edges and middle
// repeated at their size instead of stretched; the whole sprite repeated when it has no border). No sprite draws a
// plain rectangle in the colour. With an alpha hit threshold above 0 the pointer passes through the sprite's more
// transparent pixels.
#pragma once

#include "platform/render/SpriteTable.h"
#include "platform/ui/Graphic.h"

#include <string>
#include <vector>

namespace platform::ui {

enum class ImageType { Simple, Filled, Sliced, Tiled };
// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// One piece of a sliced or tiled image: a part of the sprite (in its native pixels) and where it goes in
// the image's rectangle.
struct ImageSlice {
    Rect source;
    Rect target;
};

class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1; // 0..1, clamped when drawn
    float alphaHitTestMinimumThreshold = 0;

    bool HasSprite() const { return !sprite.empty(); }
    // The sprite's size in pixels from the sprite table; (0, 0) without a known sprite.
    Vector2 NativeSize() const;
    // Sizes the rectangle to the sprite's native size (nothing without a known sprite).
    void SetNativeSize();
    bool IsRaycastLocationValid(Vector2 localPoint, const Rect& localRect) const override;

    // The pieces of a sprite of that native size and border laid into the rectangle, sliced or tiled. A
    // rectangle smaller than two opposite borders shrinks them alike and leaves out the middle between.
    static std::vector<ImageSlice> Slices(bool tiled, Vector2 nativeSize, const render::SpriteBorder& border,
                                          const Rect& rect);
};

} // namespace platform::ui
