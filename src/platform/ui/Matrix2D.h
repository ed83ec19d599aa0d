// A 2D affine matrix for the interface tree: local-to-parent and local-to-world transforms of rect
// transforms. x' = a*x + c*y + tx, y' = b*x + d*y + ty (y down, angles clockwise on screen).
#pragma once

#include "platform/core/Math.h"

namespace platform::ui {

struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Translation, then rotation (degrees), then scale: the usual order of a transform.
    static Matrix2D TRS(Vector2 translation, float degrees, Vector2 scale);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Matrix2D operator*(const Matrix2D& o) const;
    // The identity when the matrix cannot be inverted (a zero scale).
    Matrix2D Inverse() const;
    bool HasRotation() const { return b != 0 || c != 0; }
    float RotationDegrees() const;
    // Length of the transformed unit axes.
    Vector2 AxisScale() const;
    // The axis-aligned box around the rectangle's four transformed corners.
    Rect Bounds(const Rect& r) const;
};

} // namespace platform::ui
