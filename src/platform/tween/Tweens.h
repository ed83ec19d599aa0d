// Ready-made tweens of the interface and scene pieces, each set on its target (the object or widget
// passed in): Kill(target) stops them, and they stop by themselves once the target is destroyed. Built on
// the engine's TweenSystem.
#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <functional>

namespace platform {
class Engine;
class GameObject;
class Object;
} // namespace platform

namespace platform::ui {
class CanvasGroup;
class Graphic;
class Image;
class ScrollRect;
} // namespace platform::ui

namespace platform::tween {

class Tweens {
public:
    // Local position (the anchored position).
    static Tween MoveLocal(GameObject& target, Vector2 to, float duration);
    // Position of the pivot on screen, whatever the parents do meanwhile.
    static Tween Move(GameObject& target, Vector2 worldTo, float duration);
    static Tween Scale(GameObject& target, Vector2 to, float duration);
    static Tween Scale(GameObject& target, float to, float duration);
    static Tween PunchScale(GameObject& target, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1);
    // The rectangle's width with its current anchors.
    static Tween Width(GameObject& target, float to, float duration);
    static Tween Fade(ui::CanvasGroup& target, float to, float duration);
    // A text's or image's colour alpha.
    static Tween Fade(ui::Graphic& target, float to, float duration);
    static Tween FillAmount(ui::Image& target, float to, float duration);
    static Tween HorizontalNormalizedPosition(ui::ScrollRect& target, float to, float duration);
    static Tween VerticalNormalizedPosition(ui::ScrollRect& target, float to, float duration);
    // Any float through a getter and a setter; SetTarget ties it to an object.
    static Tween To(Engine& engine, std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);
    static Tween Sequence(Engine& engine);

    static int Kill(const Object& target, bool complete = false);
    static int KillAll(Engine& engine, bool complete = false);
};

} // namespace platform::tween
