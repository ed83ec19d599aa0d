// A scroll view: a content rectangle that moves inside a viewport (the object's own rectangle when no
// viewport is set) by dragging, keeps moving after a flick (velocity, decelerating) and springs back
// (Elastic) or stops (Clamped) at the edges. The content is a direct child of the viewport, without scale
// or rotation between them. Normalised positions run 0..1: horizontally 0 shows the content's left edge,
// vertically 1 shows its top edge and 0 its bottom. Drawing and pointer hits of the content are clipped to
// the viewport. Subclasses may override the drag callbacks and call these ones.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/PointerHandlers.h"

namespace platform::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public input::IInitializePotentialDragHandler,
                   public input::IBeginDragHandler,
                   public input::IDragHandler,
                   public input::IEndDragHandler {
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the velocity left after one second
    Vector2 velocity;                // viewport pixels per second, y down

    // The viewport, or this object when none is set.
    GameObject& View() const;
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    // Moves the content at once and stops the velocity along that axis.
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(input::PointerEventData& data) override;
    void OnBeginDrag(input::PointerEventData& data) override;
    void OnDrag(input::PointerEventData& data) override;
    void OnEndDrag(input::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // How far the content must move to get back within bounds after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);

    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    bool _dragging = false;
};

} // namespace platform::ui
