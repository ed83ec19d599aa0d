/*
 * Derives a widget's state from its flags, the canvas groups and the router's selection, and tints
 * a graphic to match. The pointer handlers change flags and call RefreshState, which runs
 * DoStateTransition only when the state differs from the one last shown. Update repeats the check
 * to catch changes that bring no pointer event, such as another object becoming selected.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable)
        return;
    _interactable = interactable;
    RefreshState(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the priority: a released widget still under the pointer shows
    // Selected, not Highlighted.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (_pointerDown)
        return SelectionState::Pressed;
    if (input::PointerRouter::Of(GetEngine()).Selected() == &GetGameObject())
        return SelectionState::Selected;
    if (_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(input::PointerEventData&) {
    // Recorded even while not interactable, so the highlight can appear once interaction is
    // allowed again.
    _pointerInside = true;
    RefreshState(false);
}

void Selectable::OnPointerExit(input::PointerEventData&) {
    _pointerInside = false;
    RefreshState(false);
}

void Selectable::OnPointerDown(input::PointerEventData&) {
    if (!IsInteractable())
        return;
    _pointerDown = true;
    input::PointerRouter::Of(GetEngine()).SetSelected(&GetGameObject());
    RefreshState(false);
}

void Selectable::OnPointerUp(input::PointerEventData&) {
    // Cleared without an IsInteractable test, so a widget disabled during a press does not stay
    // pressed.
    _pointerDown = false;
    RefreshState(false);
}

void Selectable::OnEnable() {
    // Forces the transition even if the state equals the last one shown.
    _hasShown = false;
    RefreshState(true);
}

void Selectable::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
    _hasShown = false;
    // Bypasses RefreshState, so the normal look is applied whatever state would be computed now.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    RefreshState(false);
}

void Selectable::RefreshState(bool instant) {
    const SelectionState state = CurrentSelectionState();
    if (_hasShown && state == _shown)
        return;
    _shown = state;
    _hasShown = true;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint)
        return;
    // A graphic found here is kept for later transitions; with none, nothing is tinted.
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
    Graphic* graphic = targetGraphic.Get();
    if (!graphic)
        return;
    Color c = colors.normalColor;
    switch (state) {
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    case SelectionState::Normal:
        break;
    }
    const float m = colors.colorMultiplier;
    // The multiplier also scales alpha: a disabled alpha of 0.5 with multiplier 2 gives 1.
    graphic->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0 : colors.fadeDuration, true, true);
}

} // namespace platform::ui
