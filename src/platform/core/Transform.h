// The 2D transform every game object carries: local position, scale and rotation, and the rectangle
// fields (size, anchors, pivot) that interface layout reads. Coordinates are in the portrait reference
// resolution (1080 x 1920), y pointing down. platform/ui/RectTransform.h turns these fields into rectangles
// and world positions.
//
// The rectangle rules (those of a rect transform, with y down):
// - anchorMin and anchorMax are fractions of the parent's rectangle, (0, 0) its top left and (1, 1) its
//   bottom right; a root's parent rectangle is the screen.
// - size is the size delta: the object's rectangle is the parent's size times (anchorMax - anchorMin) plus
//   size, so with equal anchors (the default) it is simply the rectangle's size.
// - pivot is a fraction of the object's own rectangle ((0, 0) top left); rotation and scale turn about it.
// - localPosition is the anchored position: the pivot's offset from the anchor reference point (the
//   anchor point, or with split anchors the point between them chosen by the pivot).
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Transform {
    Vector2 localPosition;
    Vector2 localScale{1, 1};
    float localRotation = 0; // degrees, clockwise on screen
    Vector2 size{100, 100};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
};

} // namespace platform
