/*
 * Builds, combines and inverts 2D transforms, and reads rotation, scale and bounding boxes back
 * out of them. The pairs (a, b) and (c, d) are the images of the x and y axes, and (tx, ty) is the
 * shift.
 */
#include "platform/ui/Matrix2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::ui {

Matrix2D Matrix2D::TRS(Vector2 t, float degrees, Vector2 s) {
    Matrix2D m;
    if (degrees == 0) {
        m.a = s.x;
        m.d = s.y;
    } else {
        const float r = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        m.a = cs * s.x;
        m.b = sn * s.x;
        m.c = -sn * s.y;
        m.d = cs * s.y;
    }
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

// The right operand acts first, so a world matrix is parent * local.
Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
    Matrix2D m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

Matrix2D Matrix2D::Inverse() const {
    const float det = a * d - b * c;
    // A matrix that flattens an axis, such as one with a scale of 0, has no inverse; the caller
    // gets a default matrix and no sign of it.
    if (std::fabs(det) < 1e-12f)
        return {};
    Matrix2D m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    // Uses the inverted axes just set above, so it must follow them.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

float Matrix2D::RotationDegrees() const {
    // Read from the x axis alone, so a negative x scale shows up as a half turn.
    return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

Vector2 Matrix2D::AxisScale() const {
    // Lengths carry no sign, so mirroring is lost here.
    return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)};
}

Rect Matrix2D::Bounds(const Rect& r) const {
    // Any corner can be the outermost once turned: a unit square at 45 degrees has a box about
    // 1.414 wide.
    const Vector2 corners[] = {Apply({r.x, r.y}), Apply({r.x + r.width, r.y}), Apply({r.x, r.y + r.height}),
                               Apply({r.x + r.width, r.y + r.height})};
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

} // namespace platform::ui
