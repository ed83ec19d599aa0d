// One entrance or exit effect of a panel (fade, move, scale). Playing it puts its target into the start
// value, then runs its tweens in one sequence after the start delay and reports the end through OnComplete.
// Every effect of a panel runs on real time, so a panel opened while the game's time scale is 0 (during an
// advertisement) still opens. Lives on the panel's object next to its ViewAnimation and View.
#pragma once

#include "views/EnumViewAnimationType.h"

#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace Views {

class ViewAnimationBase : public platform::Component {
public:
    EnumViewAnimationType animationType = EnumViewAnimationType::Show;
    platform::tween::Ease animationEase = platform::tween::Ease::Linear;
    float startDelay = 0; // seconds before the first tween
    float duration = 0;   // seconds of each tween

    platform::ui::UiEvent<ViewAnimationBase&> OnComplete;

    EnumViewAnimationType AnimationType() const { return animationType; }
    float Duration() const { return duration; }
    float StartDelay() const { return startDelay; }
    platform::tween::Ease AnimationEase() const { return animationEase; }

    // Starts the effect from its start value; a sequence still running from an earlier play is left alone.
    void PlayAnimation();
    // Drives the running sequence to its end at once; its completion is reported before this returns.
    void CompleteAnimation();
    // Registers a tween of the effect; called by InitializeAnimation.
    void AddTween(platform::tween::Tween tween);
    // True once the effect has been played.
    bool HasSequence() const { return _hasSequence; }

protected:
    // Puts the target into the effect's start value and registers the effect's tweens with AddTween.
    virtual void InitializeAnimation() = 0;

private:
    std::vector<platform::tween::Tween> _tweenList;
    platform::tween::Tween _sequence;
    bool _hasSequence = false;
};

} // namespace Views
