/*
 * Fades texts and canvas groups with tweens tied to the faded item itself, so a later call can
 * stop an earlier fade. Fading in activates the object first; fading out deactivates it last, once
 * alpha has reached 0.
 */
#include "views/components/SimpleEffects.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Common {

using platform::tween::Tweens;

void SimpleEffects::FadeIn(platform::ui::Text& text, bool instant) {
    // A fade-out still running would go on lowering alpha and then switch the object off again.
    Tweens::Kill(text);
    text.GetGameObject().SetActive(true);
    if (instant)
        text.color.a = 1;
    else
        Tweens::Fade(text, 1, FadeInDuration);
}

void SimpleEffects::FadeOut(platform::ui::Text& text, bool instant) {
    platform::GameObject& go = text.GetGameObject();
    if (!go.ActiveSelf())
        return;
    Tweens::Kill(text);
    if (instant) {
        text.color.a = 0;
        go.SetActive(false);
        return;
    }
    // The object may be destroyed before the fade ends, so the callback holds a Ref and checks it
    // instead of keeping the plain reference.
    platform::Ref<platform::GameObject> target(&go);
    Tweens::Fade(text, 0, FadeOutDuration).OnComplete([target] {
        if (platform::GameObject* g = target.Get())
            g->SetActive(false);
    });
}

void SimpleEffects::FadeIn(platform::ui::CanvasGroup& group) {
    Tweens::Kill(group);
    group.GetGameObject().SetActive(true);
    Tweens::Fade(group, 1, FadeInDuration);
}

void SimpleEffects::FadeOut(platform::ui::CanvasGroup& group, bool instant) {
    platform::GameObject& go = group.GetGameObject();
    if (!go.ActiveSelf())
        return;
    Tweens::Kill(group);
    if (instant) {
        group.alpha = 0;
        go.SetActive(false);
        return;
    }
    platform::Ref<platform::GameObject> target(&go);
    Tweens::Fade(group, 0, FadeOutDuration).OnComplete([target] {
        if (platform::GameObject* g = target.Get())
            g->SetActive(false);
    });
}

} // namespace Common
