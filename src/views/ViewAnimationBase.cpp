/*
 * Turns the tweens a derived effect registers into one sequence and passes the sequence's end on
 * as OnComplete.
 */
#include "views/ViewAnimationBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace Views {

void ViewAnimationBase::PlayAnimation() {
    _tweenList.clear();
    // Runs before the sequence is built: it fills the list the loop reads, and the start value is
    // already in place during the delay.
    InitializeAnimation();
    platform::Log::Info("Init " + GetGameObject().Name() + " " + ShortTypeName(), this);

    platform::tween::Tween sequence = platform::tween::Tweens::Sequence(GetEngine());
    sequence.AppendInterval(startDelay);
    for (platform::tween::Tween& tween : _tweenList)
        sequence.Append(tween.SetEase(animationEase));
    // The callback holds a Ref, so an effect destroyed before the sequence ends reports nothing.
    platform::Ref<ViewAnimationBase> self(this);
    sequence.SetUpdate(true).SetTarget(this).OnComplete([self] {
        if (ViewAnimationBase* effect = self.Get())
            effect->OnComplete.Invoke(*effect);
    });
    _sequence = sequence;
    _hasSequence = true;
}

void ViewAnimationBase::CompleteAnimation() {
    _sequence.Complete();
}

void ViewAnimationBase::AddTween(platform::tween::Tween tween) {
    _tweenList.push_back(tween);
}

} // namespace Views
