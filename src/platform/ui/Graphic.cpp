/*
 * Works out a widget's drawn colour and runs the fades of its tint. Both cross-fade calls reduce
 * to one full target colour and meet in FadeTintTo, which sets the tint at once or starts a tween
 * whose steps write it back.
 */
#include "platform/ui/Graphic.h"

#include "platform/input/PointerRouter.h"
#include "platform/tween/TweenSystem.h"

namespace platform::ui {

Color Graphic::DrawColor() const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a};
}

void Graphic::Awake() {
    input::PointerRouter::Of(GetEngine());
}

bool Graphic::IsRaycastLocationValid(Vector2, const Rect&) const {
    return true;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha)
        target.a = _tint.a;
    FadeTintTo(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = _tint;
    target.a = alpha;
    FadeTintTo(target, duration, ignoreTimeScale);
}

void Graphic::FadeTintTo(Color target, float duration, bool ignoreTimeScale) {
    // Keyed by the tint, not the graphic: killing the graphic's own tweens leaves its state colours alone.
    auto& tweens = tween::TweenSystem::Of(GetEngine());
    // Comes before the duration test, so that an older fade cannot overwrite a tint set at once.
    tweens.Kill(&_tint);
    if (duration <= 0) {
        _tint = target;
        return;
    }
    // The fade starts from the tint reached so far, so replacing a half-run fade causes no jump.
    const Color from = _tint;
    // Looked up again at each step: a step that runs after the graphic is gone writes nothing.
    Ref<Graphic> self(this);
    tweens
        .To([] { return 0.0f; },
            [self, from, target](float t) {
                if (Graphic* g = self.Get())
                    g->_tint = {from.r + (target.r - from.r) * t, from.g + (target.g - from.g) * t,
                                from.b + (target.b - from.b) * t, from.a + (target.a - from.a) * t};
            },
            1.0f, duration)
        .SetEase(tween::Ease::Linear)
        .SetUpdate(ignoreTimeScale)
        .SetTarget(this, &_tint);
}

} // namespace platform::ui
