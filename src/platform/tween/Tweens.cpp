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

// A getter and a setter of one field of the target, both harmless once the target is gone.
template <class T, class V, class Get, class Set> Tween Field(T& target, V to, float duration, Get get, Set set) {
    Ref<T> ref(&target);
    auto& tweens = TweenSystem::Of(target.GetEngine());
    return tweens
        .To(std::function<V()>([ref, get] { return ref ? get(*ref.Get()) : V{}; }),
            std::function<void(V)>([ref, set](V v) {
                if (T* t = ref.Get())
                    set(*t, v);
            }),
            to, duration)
        .SetTarget(&target);
}

} // namespace

Tween Tweens::MoveLocal(GameObject& target, Vector2 to, float duration) {
    return Field(
        target, to, duration, [](GameObject& g) { return g.GetTransform().localPosition; },
        [](GameObject& g, Vector2 v) { g.GetTransform().localPosition = v; });
}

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

Tween Tweens::Scale(GameObject& target, float to, float duration) {
    return Scale(target, Vector2{to, to}, duration);
}

Tween Tweens::PunchScale(GameObject& target, Vector2 punch, float duration, int vibrato, float elasticity) {
    Ref<GameObject> ref(&target);
    return TweenSystem::Of(target.GetEngine())
        .Punch(
            [ref] {
                return ref ? ref->GetTransform().localScale : Vector2{1, 1};
            },
            [ref](Vector2 v) {
                if (GameObject* g = ref.Get())
                    g->GetTransform().localScale = v;
            },
            punch, duration, vibrato, elasticity)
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

int Tweens::KillAll(Engine& engine, bool complete) {
    return TweenSystem::Of(engine).KillAll(complete);
}

} // namespace platform::tween
