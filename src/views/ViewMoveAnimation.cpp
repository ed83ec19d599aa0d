/*
 * Slides a panel between its parent's origin and a point one full extent away along the chosen
 * direction.
 */
#include "views/ViewMoveAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

#include <stdexcept>

namespace Views {

platform::Vector2 ViewMoveAnimation::ToVector(EnumViewMoveDirection direction) {
    switch (direction) {
    case EnumViewMoveDirection::Left:
        return {-1, 0};
    case EnumViewMoveDirection::Right:
        return {1, 0};
    case EnumViewMoveDirection::Top:
        return {0, 1};
    case EnumViewMoveDirection::Bottom:
        return {0, -1};
    }
    throw std::out_of_range("direction");
}

// Only the axis of the direction is non-zero: Top on a 1080 by 1920 screen takes (0, 1) times the
// size with y negated, which gives (0, -1920), above the origin.
platform::Vector2 ViewMoveAnimation::OffscreenPosition() const {
    const platform::Vector2 unit = ToVector(moveDirection);
    platform::Vector2 size;
    if (useScreenSize) {
        size = platform::ui::Screen::Of(GetEngine()).Size();
    } else {
        // The topmost ancestor is measured, which is the panel's own object when it has no parent.
        const platform::GameObject* root = &GetGameObject();
        while (root->Parent())
            root = root->Parent();
        size = platform::ui::RectTransform::RectSize(*root);
    }
    // The directions point up; the interface's y grows downwards.
    return {unit.x * size.x, -unit.y * size.y};
}

void ViewMoveAnimation::InitializeAnimation() {
    platform::GameObject& go = GetGameObject();
    const platform::Vector2 offscreen = OffscreenPosition();
    const bool entrance = animationType == EnumViewAnimationType::Show;
    // Zero is the resting place in both cases, so an exit first snaps to the origin and an
    // authored offset plays no part.
    go.GetTransform().localPosition = entrance ? offscreen : platform::Vector2{};
    const platform::Vector2 to = entrance ? platform::Vector2{} : offscreen;
    AddTween(platform::tween::Tweens::MoveLocal(go, to, duration).SetUpdate(true));
}

} // namespace Views
