/*
 * Builds tweens out of a getter and a setter for one value of a target and hands them to the
 * TweenSystem of the engine concerned. The plain "go to this value" tweens share Field, which
 * reads the engine from the target and sets the target on the tween, so that Kill can find it
 * later. PunchScale does the same by hand, while To and Sequence take the engine as an argument
 * and set no target.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform::tween {

namespace {

// A getter and a setter of one field of the target. They hold it by a plain pointer, small enough for the
// functions to keep without memory of their own, as the tween system calls neither once the target is gone.
template <class T, class V, class Get, class Set> Tween Field(T& target, V to, float duration, Get get, Set set) {
    // The lambdas copy this pointer along with get and set, so they stay usable after this call
    // and its parameters are gone.
    T* reached = &target;
    auto& tweens = TweenSystem::Of(target.GetEngine());
    return tweens
        .To(std::function<V()>([reached, get] { return get(*reached); }),
            std::function<void(V)>([reached, set](V v) { set(*reached, v); }), to, duration, reached)
        .SetTarget(&target);
}

} // namespace

Tween Tweens::MoveLocal(GameObject& target, Vector2 to, float duration) {
    return Field(
        target, to, duration, [](GameObject& g) { return g.GetTransform().localPosition; },
        [](GameObject& g, Vector2 v) { g.GetTransform().localPosition = v; });
}

// The end point stays in world space: each write goes through SetWorldPosition, whereas MoveLocal
// writes localPosition and so is carried along by a moving parent.
Tween Tweens::Move(GameObject& target, Vector2 worldTo, float duration) {
    return Field(
        target, worldTo, duration, [](GameObject& g) { return ui::RectTransform::WorldPosition(g); },
        [](GameObject& g, Vector2 v) { ui::RectTransform::SetWorldPosition(g, v); });
}

Tween Tweens::Scale(GameObject& target, Vector2 to, float duration) {
    return Field(
        target, to, duration, [](GameObject& g) { return g.GetTransform().localScale; },
        [](GameObject& g, Vector2 v) { g.GetTransform().localScale = v; });
}

// Both axes get the same end value, so uneven scales are evened out: {1, 2} with to = 3 ends at
// {3, 3}.
Tween Tweens::Scale(GameObject& target, float to, float duration) {
    return Scale(target, Vector2{to, to}, duration);
}

Tween Tweens::PunchScale(GameObject& target, Vector2 punch, float duration, int vibrato, float elasticity) {
    // Field does not fit here, as Punch takes a punch vector, vibrato and elasticity in place of
    // an end value; the target is therefore set separately below.
    GameObject* reached = &target;
    return TweenSystem::Of(target.GetEngine())
        .Punch([reached] { return reached->GetTransform().localScale; },
               [reached](Vector2 v) { reached->GetTransform().localScale = v; }, punch, duration, vibrato, elasticity,
               reached)
        .SetTarget(&target);
}

Tween Tweens::Width(GameObject& target, float to, float duration) {
    return Field(
        target, to, duration, [](GameObject& g) { return ui::RectTransform::RectSize(g).x; },
        [](GameObject& g, float w) { ui::RectTransform::SetSizeWithCurrentAnchors(g, ui::Axis::Horizontal, w); });
}

Tween Tweens::Fade(ui::CanvasGroup& target, float to, float duration) {
    return Field(
        target, to, duration, [](ui::CanvasGroup& g) { return g.alpha; },
        [](ui::CanvasGroup& g, float a) { g.alpha = a; });
}

// Writes the alpha alone, so a change of red, green or blue during the tween is kept. A
// CanvasGroup's alpha also reaches the objects below it; this one belongs to the single graphic.
Tween Tweens::Fade(ui::Graphic& target, float to, float duration) {
    return Field(
        target, to, duration, [](ui::Graphic& g) { return g.color.a; }, [](ui::Graphic& g, float a) { g.color.a = a; });
}

Tween Tweens::FillAmount(ui::Image& target, float to, float duration) {
    return Field(
        target, to, duration, [](ui::Image& i) { return i.fillAmount; },
        [](ui::Image& i, float f) { i.fillAmount = f; });
}

Tween Tweens::HorizontalNormalizedPosition(ui::ScrollRect& target, float to, float duration) {
    return Field(
        target, to, duration, [](ui::ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
        [](ui::ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); });
}

Tween Tweens::VerticalNormalizedPosition(ui::ScrollRect& target, float to, float duration) {
    return Field(
        target, to, duration, [](ui::ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](ui::ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); });
}

// With no target set, whatever the two functions reach must outlive the tween, unless the caller
// ties it to an object with SetTarget.
Tween Tweens::To(Engine& engine, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration) {
    return TweenSystem::Of(engine).To(std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::Sequence(Engine& engine) {
    return TweenSystem::Of(engine).Sequence();
}

int Tweens::Kill(const Object& target, bool complete) {
    // Every object of an engine shares its tween system; without one there is nothing to kill.
    if (!Engine::HasCurrent())
        return 0;
    return TweenSystem::Of(Engine::Current()).Kill(&target, complete);
}

// Works on the engine passed in, where Kill takes the current one.
int Tweens::KillAll(Engine& engine, bool complete) {
    return TweenSystem::Of(engine).KillAll(complete);
}

} // namespace platform::tween
