/*
 * Turns the state reports of the panel on the same object into sound requests, from waking until
 * destruction; without a View there it stays silent.
 */
#include "views/ViewSoundsComponent.h"

#include "views/View.h"

#include "platform/core/GameObject.h"

namespace Audio {

using Views::EnumViewVisibilityState;

void ViewSoundsComponent::OnAwake() {
    Views::View* view = GetComponent<Views::View>();
    if (!view)
        return;
    _view = view;
    _listener =
        view->OnVisibilityChanged.AddListener([this](EnumViewVisibilityState state) { OnVisibilityChanged(state); });
}

// A report raised before this component listened would be missed, so the current state is handled
// like a report. A panel already Visible makes no sound.
void ViewSoundsComponent::OnStart() {
    if (Views::View* view = _view.Get())
        OnVisibilityChanged(view->Visibility());
}

// The listener captures this object directly, so it must not outlive it.
void ViewSoundsComponent::OnDestroyed() {
    if (Views::View* view = _view.Get())
        view->OnVisibilityChanged.RemoveListener(_listener);
}

void ViewSoundsComponent::OnVisibilityChanged(EnumViewVisibilityState state) {
    if (!_audio)
        return;
    if (state == EnumViewVisibilityState::Showing)
        _audio->PlayViewSound(true);
    else if (state == EnumViewVisibilityState::Hiding)
        _audio->PlayViewSound(false);
}

} // namespace Audio
