// The 2D transform every game object carries: local position, scale and rotation, and the rectangle
// fields (size, anchors, pivot) that interface layout reads. Coordinates are in the portrait reference
// resolution (1080 x 1920), y pointing down, origin at the top left of the parent's rectangle.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Transform {
    Vector2 localPosition;
    Vector2 localScale{1, 1};
    float localRotation = 0; // degrees
    Vector2 size{100, 100};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
};

} // namespace platform
