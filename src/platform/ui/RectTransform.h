// Rectangle helpers over an object's Transform (see platform/core/Transform.h for the rules): its size with
// stretching anchors, its rectangle in its own space, its matrices to the parent and to the world (the
// screen, in pixels of the reference resolution), world corners, screen-point tests and sizing along one
// axis with the current anchors.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/ui/Matrix2D.h"

#include <array>

namespace platform {
class GameObject;
}

namespace platform::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform {
public:
    // The rectangle the anchors refer to, in the parent's own space: the parent's rectangle, or the
    // screen (0, 0, width, height) for a root.
    static Rect ParentRect(const GameObject& object);
    static Vector2 RectSize(const GameObject& object);
    // The object's rectangle in its own space: the pivot is the origin.
    static Rect LocalRect(const GameObject& object);
    static Matrix2D LocalToParent(const GameObject& object);
    static Matrix2D LocalToWorld(const GameObject& object);
    // Corners in world space, in the order bottom-left, top-left, top-right, bottom-right.
    static std::array<Vector2, 4> WorldCorners(const GameObject& object);
    // The axis-aligned box around the world corners.
    static Rect WorldRect(const GameObject& object);
    // The pivot in world space, and moving the object so that its pivot lands on a world point.
    static Vector2 WorldPosition(const GameObject& object);
    static void SetWorldPosition(GameObject& object, Vector2 world);
    // Screen and world are one space (no camera); a point on the edge is inside.
    static bool ContainsScreenPoint(const GameObject& object, Vector2 screenPoint);
    static Vector2 ScreenPointToLocal(const GameObject& object, Vector2 screenPoint);
    // Makes the rectangle `size` long along the axis, keeping the anchors (the size delta absorbs it).
    static void SetSizeWithCurrentAnchors(GameObject& object, Axis axis, float size);

    // The same rules for a transform whose parent rectangle is already known (the tree walks use these).
    static Vector2 RectSize(const Transform& t, Vector2 parentSize);
    static Rect LocalRect(const Transform& t, Vector2 parentSize);
    static Matrix2D LocalToParent(const Transform& t, const Rect& parentRect);
};

} // namespace platform::ui
