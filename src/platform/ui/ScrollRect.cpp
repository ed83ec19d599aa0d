/*
 * Scrolls by changing the content's localPosition, with edges compared in the viewport's own
 * space. A drag records its start in OnBeginDrag, and OnDrag places the content relative to it.
 * Update measures the velocity during the drag, then uses it afterwards for coasting or springing
 * back. CalculateOffset supplies the correction at the edges for both, and SetContentPosition
 * keeps disabled axes still.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/Engine.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// Returns a reference so that callers can write one axis; Along only reads.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Resistance when the content is pulled past its edge: the further, the stiffer.
float RubberDelta(float overStretching, float viewSize) {
    // Approaches viewSize but stays below it. A pull of 100 in a view of 1000 gives (1 - 1 /
    // 1.055) * 1000, about 52, with the sign of the pull.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the classic game-programming smoothing step).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A polynomial approximation of exp(-x), which stays stable for long frames.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has reached or crossed the target from either side; snapping there
    // prevents oscillation.
    if ((target - current > 0) == (output > target)) {
        output = target;
        speed = 0;
    }
    return output;
}

} // namespace

GameObject& ScrollRect::View() const {
    return viewport ? *viewport.Get() : GetGameObject();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = RectTransform::LocalRect(View());
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    GameObject* c = content.Get();
    if (!c)
        return {};
    // Goes from content space to world, then back into viewport space, so both boxes can be
    // compared directly.
    const Matrix2D toView = RectTransform::LocalToWorld(View()).Inverse() * RectTransform::LocalToWorld(*c);
    const Rect box = toView.Bounds(RectTransform::LocalRect(*c));
    Bounds b{{box.x, box.y}, {box.x + box.width, box.y + box.height}};
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const Bounds view = ViewBounds();
    const Vector2 pivot = c->GetTransform().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        // For a view of 500, content of 300 and pivot 0.25, the excess of 200 moves min by -50 and
        // max by +150. The padded box then matches the view's size, so aligning the two places
        // small content by its pivot.
        const float excess = Along(view.Size(), axis) - Along(b.Size(), axis);
        if (excess > 0) {
            At(b.min, axis) -= excess * Along(pivot, axis);
            At(b.max, axis) += excess * (1 - Along(pivot, axis));
        }
    }
    return b;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds contentBounds = ContentBounds();
    // The length that does not fit in the view. With 1000 hidden and the content's left edge 250
    // before the view's, the horizontal position is 0.25.
    const float hidden = Along(contentBounds.Size(), axis) - Along(view.Size(), axis);
    if (axis == 0) {
        // Nothing to scroll, so there is no range to divide by; the answer is just one end or the
        // other.
        if (hidden <= 0)
            return view.min.x > contentBounds.min.x ? 1.0f : 0.0f;
        return (view.min.x - contentBounds.min.x) / hidden;
    }
    if (hidden <= 0)
        return contentBounds.max.y > view.max.y ? 1.0f : 0.0f;
    // Uses the bottom edges because y points down: content level with the view's bottom gives 0.
    return (contentBounds.max.y - view.max.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    GameObject* c = content.Get();
    if (!c)
        return;
    const Bounds view = ViewBounds();
    const Bounds contentBounds = ContentBounds();
    const float hidden = Along(contentBounds.Size(), axis) - Along(view.Size(), axis);
    // NormalizedPosition solved for the content edge, minus where that edge is now. The value is
    // not clamped, so one outside 0..1 places the content past its edge.
    const float delta = axis == 0 ? (view.min.x - value * hidden) - contentBounds.min.x
                                  : (view.max.y + value * hidden) - contentBounds.max.y;
    if (std::fabs(delta) <= 0.01f)
        return;
    // A distance in viewport space can be added as it is because the content is the viewport's
    // direct child, without scale or rotation.
    At(c->GetTransform().localPosition, axis) += delta;
    At(velocity, axis) = 0;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedPosition(1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(0, value);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(1, value);
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content)
        return offset;
    const Bounds view = ViewBounds();
    Bounds b = ContentBounds();
    // Shifts only the measured box; the content itself does not move here.
    b.min += delta;
    b.max += delta;
    if (horizontal) {
        // Content starting at 30 in a view starting at 0 leaves a gap, so the offset is -30.
        // Padding in ContentBounds makes the box at least view-sized, so a gap on one side is
        // enough to check.
        if (b.min.x > view.min.x)
            offset.x = view.min.x - b.min.x;
        else if (b.max.x < view.max.x)
            offset.x = view.max.x - b.max.x;
    }
    if (vertical) {
        if (b.min.y > view.min.y)
            offset.y = view.min.y - b.min.y;
        else if (b.max.y < view.max.y)
            offset.y = view.max.y - b.max.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    GameObject* c = content.Get();
    if (!c)
        return;
    Vector2& current = c->GetTransform().localPosition;
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    current = position;
}

void ScrollRect::OnInitializePotentialDrag(input::PointerEventData&) {
    // Ends coasting only; content lying past an edge is still sprung back by Update.
    velocity = {};
}

void ScrollRect::OnBeginDrag(input::PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content)
        return;
    // Measured in the viewport, which stays put while the content moves; content space would shift
    // under the pointer.
    _pointerStart = RectTransform::ScreenPointToLocal(View(), data.position);
    _contentStart = content->GetTransform().localPosition;
    _dragging = true;
}

void ScrollRect::OnDrag(input::PointerEventData& data) {
    if (!_dragging || !IsActiveAndEnabled() || !content)
        return;
    const Vector2 pointer = RectTransform::ScreenPointToLocal(View(), data.position);
    // Computed from the drag's start rather than the previous event, so edge corrections do not
    // accumulate.
    Vector2 position = _contentStart + (pointer - _pointerStart);
    // CalculateOffset expects a displacement from the present position, hence the subtraction.
    const Vector2 offset = CalculateOffset(position - content->GetTransform().localPosition);
    position += offset;
    // The offset has already put the content on the edge; this gives back a damped part. For an
    // offset of -100 in a view of 1000, RubberDelta is about -52, leaving the content 52 past the
    // edge.
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(input::PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnDisable() {
    // A later OnDrag is ignored until OnBeginDrag runs again.
    _dragging = false;
    velocity = {};
}

void ScrollRect::Update() {
    GameObject* c = content.Get();
    if (!c)
        return;
    const float dt = static_cast<float>(GetEngine().GetTime().unscaledDeltaTime);
    // The velocity estimate below divides by dt.
    if (dt <= 0)
        return;
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = c->GetTransform().localPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity, axis);
            // Chosen per axis: one can spring back while the other coasts. The spring takes over
            // the current velocity, so a flick runs smoothly into it.
            if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
                const float target = Along(position, axis) + Along(offset, axis);
                At(position, axis) = SmoothDamp(Along(position, axis), target, v, elasticity, dt);
                if (std::fabs(v) < 1)
                    v = 0;
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of frame rate: at 0.135, a speed of
                // 1000 falls to 135 after one second, in however many steps.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1)
                    v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // Checked on the new position before it is stored, so the content is not placed beyond the
        // edge.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->GetTransform().localPosition);
        SetContentPosition(position);
    }
    const Vector2 now = c->GetTransform().localPosition;
    if (_dragging && inertia) {
        const Vector2 newVelocity = (now - _previousPosition) / dt;
        // Blending evens out jumpy pointer movement: a frame of 0.02 s gives the new measurement a
        // weight of 0.2, and 0.1 s or longer replaces the old value.
        velocity = Vector2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    // Updated outside drags too, so a drag's first frame has a recent position to measure from.
    _previousPosition = now;
}

} // namespace platform::ui
