/*
 * Runs a list of effects side by side and counts their ends to report one completion for the whole
 * list. PlayAnimation ends a running list, resets the panel's scale and alpha, then listens to
 * each effect and starts it; the effect's end comes back to OnAnimationComplete, which removes the
 * listener. The play counter tells PlayAnimation whether a nested call has taken over.
 */
#include "views/ViewAnimation.h"

#include "views/ViewAnimationBase.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

#include <stdexcept>

namespace Views {

void ViewAnimation::PlayShowAnimation() {
    PlayAnimation(showAnimations);
}

void ViewAnimation::PlayHideAnimation() {
    PlayAnimation(hideAnimations);
}

void ViewAnimation::PlayAnimation(const Collection& collection) {
    // Copied first: the completions below may reach listeners that change the lists.
    const Collection next = collection;
    const uint64_t play = ++_plays;
    if (_isPlaying) {
        const Collection running = _playingAnimations;
        // The last of these completions brings the count to the list's size, which clears
        // _isPlaying and raises OnComplete for the old list. An effect that ended earlier is
        // already detached, so it is not counted twice.
        for (const auto& ref : running)
            if (ViewAnimationBase* effect = ref.Get(); effect && effect->HasSequence())
                effect->CompleteAnimation();
        // A listener of that completion started another list: being the later request, it stands.
        if (play != _plays)
            return;
    }

    _completeAnimationsAmount = 0;
    _isPlaying = true;
    _playingAnimations.clear();
    for (const auto& ref : next)
        if (ref)
            _playingAnimations.push_back(ref);

    // Done before the effects set their start values. An exit that ended at scale 0 would
    // otherwise leave a following fade-only entrance invisible.
    GetTransform().localScale = {1, 1};
    if (platform::ui::CanvasGroup* group = canvasGroup.Get())
        group->alpha = 1;

    if (_playingAnimations.empty()) {
        _isPlaying = false;
        OnComplete.Invoke(*this);
        return;
    }
    const Collection playing = _playingAnimations;
    platform::Ref<ViewAnimation> self(this);
    for (const auto& ref : playing) {
        ViewAnimationBase* effect = ref.Get();
        if (!effect)
            continue;
        Detach(*effect);
        const int id = effect->OnComplete.AddListener([self](ViewAnimationBase& done) {
            if (ViewAnimation* animation = self.Get())
                animation->OnAnimationComplete(done);
        });
        // Recorded before the effect starts, so an end reported during the start can already find
        // and remove its listener.
        _listening.emplace_back(ref, id);
        effect->PlayAnimation();
    }
}

void ViewAnimation::OnAnimationComplete(ViewAnimationBase& animation) {
    Detach(animation);
    _completeAnimationsAmount += 1;
    // With three effects the counts 1 and 2 do nothing and 3 reports; _isPlaying keeps a further
    // end from reporting the list again.
    if (_completeAnimationsAmount >= static_cast<int>(_playingAnimations.size()) && _isPlaying) {
        _isPlaying = false;
        OnComplete.Invoke(*this);
    }
}

void ViewAnimation::Detach(ViewAnimationBase& animation) {
    // Entries whose effect no longer exists are dropped along the way.
    std::erase_if(_listening, [&](const auto& entry) {
        ViewAnimationBase* effect = entry.first.Get();
        if (!effect)
            return true;
        if (effect != &animation)
            return false;
        effect->OnComplete.RemoveListener(entry.second);
        return true;
    });
}

void ViewAnimation::Validate() {
    showAnimations.clear();
    hideAnimations.clear();
    for (ViewAnimationBase* effect : GetGameObject().GetComponents<ViewAnimationBase>()) {
        switch (effect->AnimationType()) {
        case EnumViewAnimationType::Show:
            showAnimations.emplace_back(effect);
            break;
        case EnumViewAnimationType::Hide:
            hideAnimations.emplace_back(effect);
            break;
        default:
            throw std::out_of_range("animationType");
        }
    }
    canvasGroup = GetComponent<platform::ui::CanvasGroup>();
}

void ViewAnimation::OnDestroy() {
    for (auto& [ref, id] : _listening)
        if (ViewAnimationBase* effect = ref.Get())
            effect->OnComplete.RemoveListener(id);
    _listening.clear();
}

} // namespace Views
