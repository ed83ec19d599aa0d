// A picture widget: a sprite from the sprite table (data/sprites.json) by name, tinted by the colour, drawn
// whole or filled to a fraction (bars, cooldown rings). No sprite draws a plain rectangle in the colour.
// With an alpha hit threshold above 0 the pointer passes through the sprite's more transparent pixels.
#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace platform::ui {

enum class ImageType { Simple, Filled };
// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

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
};

} // namespace platform::ui
