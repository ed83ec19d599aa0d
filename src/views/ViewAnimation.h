// Plays a panel's entrance or exit: all effects of one list in parallel, reporting OnComplete once every one
// of them has ended. Starting a list while another still plays first drives the running effects to their end,
// so the earlier list reports its completion before the new one starts; when a listener of that completion
// starts yet another list, that one stands and the first request is dropped. An empty list completes at once.
// Lives on the panel's object; Validate sorts the object's effects into the two lists.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace platform::ui {
class CanvasGroup;
}

namespace Views {

class ViewAnimationBase;

class ViewAnimation : public platform::Component {
public:
    using Collection = std::vector<platform::Ref<ViewAnimationBase>>;

    Collection showAnimations;
    Collection hideAnimations;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup; // may be absent

    platform::ui::UiEvent<ViewAnimation&> OnComplete;

    bool IsPlaying() const { return _isPlaying; }
    int CompleteAnimationsAmount() const { return _completeAnimationsAmount; }
    const Collection& PlayingAnimations() const { return _playingAnimations; }

    void PlayShowAnimation();
    void PlayHideAnimation();
    void PlayAnimation(const Collection& collection);
    // The handler attached to each effect of the playing list.
    void OnAnimationComplete(ViewAnimationBase& animation);
    // Rebuilds both lists from the effects on this object, in component order, and takes the object's canvas
    // group. Throws std::out_of_range for an effect of neither type.
    void Validate();

protected:
    void OnDestroy() override;

private:
    void Detach(ViewAnimationBase& animation);

    uint64_t _plays = 0; // PlayAnimation calls so far
    bool _isPlaying = false;
    int _completeAnimationsAmount = 0;
    Collection _playingAnimations;
    // The effects this component listens to, with its listener id on each.
    std::vector<std::pair<platform::Ref<ViewAnimationBase>, int>> _listening;
};

} // namespace Views
