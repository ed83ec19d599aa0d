/*
 * Computes sizes, rectangles and matrices for objects in the interface tree. The overloads taking
 * a Transform hold the arithmetic, and those taking a GameObject look up the parent rectangle and
 * pass it on. That lookup climbs to the root, whose parent rectangle is the screen. Results are
 * not stored here, so each call reflects the transforms as they are at that moment.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"

namespace platform::ui {

// With a parent 200 wide, anchors at 0.25 and 0.75 and size 20, the width is 200 * 0.5 + 20 = 120.
// Where the anchors coincide, the parent adds nothing.
Vector2 RectTransform::RectSize(const Transform& t, Vector2 parentSize) {
    return parentSize.Scale(t.anchorMax - t.anchorMin) + t.size;
}

Rect RectTransform::LocalRect(const Transform& t, Vector2 parentSize) {
    const Vector2 size = RectSize(t, parentSize);
    return {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
}

Matrix2D RectTransform::LocalToParent(const Transform& t, const Rect& parentRect) {
    const Vector2 parentSize{parentRect.width, parentRect.height};
    // The pivot picks the reference point between the anchors: anchors 0 and 1 with pivot 0.5 give
    // 0.5.
    const Vector2 anchor = t.anchorMin + (t.anchorMax - t.anchorMin).Scale(t.pivot);
    // The parent's x and y must be added because its space starts at its pivot, not its corner.
    const Vector2 position = Vector2{parentRect.x, parentRect.y} + parentSize.Scale(anchor) + t.localPosition;
    return Matrix2D::TRS(position, t.localRotation, t.localScale);
}

Rect RectTransform::ParentRect(const GameObject& object) {
    if (const GameObject* parent = object.Parent())
        return LocalRect(*parent);
    const Vector2 screen = Screen::Of(object.GetEngine()).Size();
    return {0, 0, screen.x, screen.y};
}

Vector2 RectTransform::RectSize(const GameObject& object) {
    const Rect parent = ParentRect(object);
    return RectSize(object.GetTransform(), {parent.width, parent.height});
}

Rect RectTransform::LocalRect(const GameObject& object) {
    const Rect parent = ParentRect(object);
    return LocalRect(object.GetTransform(), {parent.width, parent.height});
}

Matrix2D RectTransform::LocalToParent(const GameObject& object) {
    return LocalToParent(object.GetTransform(), ParentRect(object));
}

Matrix2D RectTransform::LocalToWorld(const GameObject& object) {
    // One walk from the root down: each level's rectangle and matrix from its parent's, in the very order
    // of operations of the recursive definition (the parent's matrix times the local one).
    constexpr size_t MaxDepth = 64;
    const GameObject* chain[MaxDepth];
    size_t depth = 0;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        // More than MaxDepth levels: peel this object off and recurse on its parent, which exists
        // here because the chain was longer, until the rest fits.
        if (depth == MaxDepth) {
            const Matrix2D local = LocalToParent(object);
            return LocalToWorld(*object.Parent()) * local;
        }
        chain[depth++] = at;
    }
    // The chain runs from the object up, so the root is its last entry. Depth is at least 1, as
    // the object itself is stored.
    const GameObject& root = *chain[depth - 1];
    const Vector2 screen = Screen::Of(root.GetEngine()).Size();
    const Rect screenRect{0, 0, screen.x, screen.y};
    Matrix2D world = LocalToParent(root.GetTransform(), screenRect);
    Rect rect = LocalRect(root.GetTransform(), screen);
    for (size_t i = depth - 1; i-- > 0;) {
        const Transform& t = chain[i]->GetTransform();
        // The matrix comes first because rect still holds the parent's rectangle; the next line
        // replaces it with this level's own.
        world = world * LocalToParent(t, rect);
        rect = LocalRect(t, {rect.width, rect.height});
    }
    return world;
}

std::array<Vector2, 4> RectTransform::WorldCorners(const GameObject& object) {
    const Rect r = LocalRect(object);
    const Matrix2D m = LocalToWorld(object);
    const float left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
    return {m.Apply({left, bottom}), m.Apply({left, top}), m.Apply({right, top}), m.Apply({right, bottom})};
}

Rect RectTransform::WorldRect(const GameObject& object) {
    return LocalToWorld(object).Bounds(LocalRect(object));
}

Vector2 RectTransform::WorldPosition(const GameObject& object) {
    return LocalToWorld(object).Apply({0, 0});
}

void RectTransform::SetWorldPosition(GameObject& object, Vector2 world) {
    // Where the pivot must sit in the parent's space, minus where the anchors alone would put it.
    const Matrix2D parentToWorld = object.Parent() ? LocalToWorld(*object.Parent()) : Matrix2D{};
    const Vector2 inParent = parentToWorld.Inverse().Apply(world);
    Transform& t = object.GetTransform();
    // The pivot is the local origin, so mapping {0, 0} gives its place in the parent.
    // localPosition is a plain addend there, so the difference can be added directly: from 30 to
    // 50 adds 20.
    const Vector2 current = LocalToParent(t, ParentRect(object)).Apply({0, 0});
    t.localPosition += inParent - current;
}

Vector2 RectTransform::ScreenPointToLocal(const GameObject& object, Vector2 screenPoint) {
    return LocalToWorld(object).Inverse().Apply(screenPoint);
}

bool RectTransform::ContainsScreenPoint(const GameObject& object, Vector2 screenPoint) {
    return LocalRect(object).Contains(ScreenPointToLocal(object, screenPoint));
}

// Inverts RectSize: for a length of 150 in a parent 200 wide with anchors 0 and 1, size.x becomes
// 150 - 200 = -50.
void RectTransform::SetSizeWithCurrentAnchors(GameObject& object, Axis axis, float size) {
    const Rect parent = ParentRect(object);
    Transform& t = object.GetTransform();
    if (axis == Axis::Horizontal)
        t.size.x = size - parent.width * (t.anchorMax.x - t.anchorMin.x);
    else
        t.size.y = size - parent.height * (t.anchorMax.y - t.anchorMin.y);
}

} // namespace platform::ui
