// A panel: one animated piece of a screen (a window body, a shade, a header) that shows and hides with the
// entrance and exit effects of the ViewAnimation on its object and reports where it is as a small state
// machine: None -> Showing -> Visible -> Hiding -> Hidden -> Showing ... Hide during the entrance and Show
// during the exit switch at once; the interrupted effects jump to their end without reaching the panel.
// A hidden panel's object is deactivated, or with fadeNotDisable kept active, transparent and click-through.
// A panel whose list of effects is empty (or that has no ViewAnimation) completes its show or hide at once.
// When a listener of the panel's reports shows or hides it again while Show or Hide runs, the later call
// stands.
#pragma once

#include "views/EnumViewVisibilityState.h"

#include "framework/DefaultBehaviour.h"
#include "platform/core/Object.h"
#include "platform/ui/UiEvent.h"

#include <cstdint>

namespace platform::ui {
class CanvasGroup;
}

namespace Views {

class ViewAnimation;

class View : public framework::DefaultBehaviour {
public:
    platform::ui::UiEvent<EnumViewVisibilityState> OnVisibilityChanged;

    platform::Ref<platform::ui::CanvasGroup> canvasGroup;
    platform::Ref<ViewAnimation> viewAnimation;
    bool activeAtStart = false;
    // Keep the authored local position at start instead of moving the panel to its parent's origin.
    bool dontSetZeroPos = false;
    // Hide by making the panel transparent and click-through instead of deactivating its object.
    bool fadeNotDisable = false;

    // The state as stored with the panel; the setter changes it without an event.
    EnumViewVisibilityState Visibility() const { return _visibility; }
    void SetVisibility(EnumViewVisibilityState state) { _visibility = state; }
    bool IsVisible() const { return _visibility == EnumViewVisibilityState::Visible; }
    bool IsShowing() const { return _visibility == EnumViewVisibilityState::Showing; }
    bool IsHiding() const { return _visibility == EnumViewVisibilityState::Hiding; }
    // The panel component is enabled and its object active in the scene.
    bool IsActive() const { return IsActiveAndEnabled(); }

    void Show();
    void Hide();
    // Sets the state and raises OnVisibilityChanged; nothing for the current state, and refused from None or
    // Hidden to Hiding and from Visible to Showing.
    void ChangeVisibilityState(EnumViewVisibilityState state);
    // The handlers that Show and Hide attach to the ViewAnimation's completion.
    void OnShowAnimationComplete(ViewAnimation& animation);
    void OnHideAnimationComplete(ViewAnimation& animation);
    // Takes the ViewAnimation and the canvas group of the panel's own object.
    void Validate();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void AttachShowHandler();
    void AttachHideHandler();
    void DetachShowHandler();
    void DetachHideHandler();
    void FinishShow();
    void FinishHide();

    EnumViewVisibilityState _visibility = EnumViewVisibilityState::None;
    int _showHandler = 0; // listener ids on viewAnimation's OnComplete; 0 when detached
    int _hideHandler = 0;
    // Show and Hide calls so far: a call made by a listener while another runs is the one that stands.
    uint64_t _requests = 0;
};

} // namespace Views
