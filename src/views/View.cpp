/*
 * Moves a panel between its visibility states by playing the matching effect list and waiting for
 * the ViewAnimation to report its end. Show and Hide each take a request number, drop the opposite
 * completion handler, report the transitional state, play, and only then attach their own handler.
 * That handler removes itself and leads to FinishShow or FinishHide, which set the final state.
 * Since events run listeners in the middle of Show and Hide, both compare their number with the
 * counter before going on.
 */
#include "views/View.h"

#include "views/ViewAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace Views {

using State = EnumViewVisibilityState;

void View::OnAwake() {
    platform::GameObject& go = GetGameObject();
    if (!dontSetZeroPos)
        go.GetTransform().localPosition = {};
    // A state stored before waking is kept, and the object's active flag is then left alone too.
    // Otherwise only activeAtStart gives a state; without it the panel stays None, not Hidden.
    if (_visibility == State::None) {
        if (activeAtStart)
            _visibility = State::Visible;
        if (!fadeNotDisable || !go.ActiveSelf())
            go.SetActive(activeAtStart);
    }
    if (platform::ui::CanvasGroup* group = canvasGroup.Get(); group && fadeNotDisable)
        group->blocksRaycasts = true;
}

void View::OnDestroyed() {
    DetachShowHandler();
    DetachHideHandler();
}

void View::Validate() {
    viewAnimation = GetComponent<ViewAnimation>();
    canvasGroup = GetComponent<platform::ui::CanvasGroup>();
}

void View::Show() {
    const uint64_t request = ++_requests;
    // Must come before the play: starting the entrance drives a running exit to its end, and an
    // attached hide handler would take that for a finished exit and put away the panel being
    // shown.
    DetachHideHandler();
    platform::GameObject& go = GetGameObject();
    if (fadeNotDisable && go.ActiveSelf()) {
        if (platform::ui::CanvasGroup* group = canvasGroup.Get()) {
            group->alpha = 1;
            group->blocksRaycasts = true;
        }
    } else {
        go.SetActive(true);
    }
    if (_visibility != State::Showing && _visibility != State::Visible)
        ChangeVisibilityState(State::Showing);
    if (request != _requests)
        return;

    ViewAnimation* animation = viewAnimation.Get();
    if (!animation) {
        platform::Log::Error("The panel " + go.Name() + " has no ViewAnimation; it is shown at once", this);
        FinishShow();
        return;
    }
    animation->PlayShowAnimation();
    // A listener reacting to the end of the interrupted effects showed or hid the panel anew: that stands.
    if (request != _requests)
        return;
    // Attached after the play, so the completion that an interrupted exit reports inside it is not
    // mistaken for the end of this entrance.
    AttachShowHandler();
    // An entrance without effects has reported its end inside the play, before the handler was attached.
    if (!animation->IsPlaying())
        OnShowAnimationComplete(*animation);
}

void View::Hide() {
    const uint64_t request = ++_requests;
    DetachShowHandler();
    // From None or Hidden no Hiding is reported, yet the exit still plays and FinishHide runs, so
    // a None panel ends as Hidden.
    if (_visibility != State::None && _visibility != State::Hiding && _visibility != State::Hidden)
        ChangeVisibilityState(State::Hiding);
    if (request != _requests)
        return;

    ViewAnimation* animation = viewAnimation.Get();
    if (!animation) {
        platform::Log::Error("The panel " + GetGameObject().Name() + " has no ViewAnimation; it is hidden at once",
                             this);
        FinishHide();
        return;
    }
    animation->PlayHideAnimation();
    if (request != _requests)
        return;
    AttachHideHandler();
    if (!animation->IsPlaying())
        OnHideAnimationComplete(*animation);
}

void View::ChangeVisibilityState(State state) {
    if (state == _visibility)
        return;
    if (state == State::Hiding && (_visibility == State::None || _visibility == State::Hidden))
        return;
    if (state == State::Showing && _visibility == State::Visible)
        return;
    // Written before the event, so listeners that read the state or call Show or Hide act on the
    // new one.
    _visibility = state;
    OnVisibilityChanged.Invoke(state);
}

void View::OnShowAnimationComplete(ViewAnimation&) {
    // Detached first: a listener of Visible may start a new Show, whose handler would otherwise be
    // skipped as already attached and then removed here.
    DetachShowHandler();
    FinishShow();
}

void View::OnHideAnimationComplete(ViewAnimation&) {
    DetachHideHandler();
    FinishHide();
}

void View::FinishShow() {
    if (_visibility != State::Visible)
        ChangeVisibilityState(State::Visible);
}

void View::FinishHide() {
    if (_visibility != State::Hidden)
        ChangeVisibilityState(State::Hidden);
    // A listener of the Hidden report may have shown the panel again; the new entrance keeps its object.
    if (_visibility != State::Hidden)
        return;
    if (!fadeNotDisable) {
        GetGameObject().SetActive(false);
    } else if (platform::ui::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0;
        group->blocksRaycasts = false;
    }
}

void View::AttachShowHandler() {
    ViewAnimation* animation = viewAnimation.Get();
    if (!animation || _showHandler)
        return;
    platform::Ref<View> self(this);
    _showHandler = animation->OnComplete.AddListener([self](ViewAnimation& done) {
        if (View* view = self.Get())
            view->OnShowAnimationComplete(done);
    });
}

void View::AttachHideHandler() {
    ViewAnimation* animation = viewAnimation.Get();
    if (!animation || _hideHandler)
        return;
    platform::Ref<View> self(this);
    _hideHandler = animation->OnComplete.AddListener([self](ViewAnimation& done) {
        if (View* view = self.Get())
            view->OnHideAnimationComplete(done);
    });
}

void View::DetachShowHandler() {
    if (ViewAnimation* animation = viewAnimation.Get(); animation && _showHandler)
        animation->OnComplete.RemoveListener(_showHandler);
    // Cleared even when the ViewAnimation is gone, since a leftover id would keep
    // AttachShowHandler from attaching again.
    _showHandler = 0;
}

void View::DetachHideHandler() {
    if (ViewAnimation* animation = viewAnimation.Get(); animation && _hideHandler)
        animation->OnComplete.RemoveListener(_hideHandler);
    _hideHandler = 0;
}

} // namespace Views
