/*
 * Passes a click on to onClick while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::OnPointerClick(input::PointerEventData&) {
    if (!IsInteractable())
        return;
    onClick.Invoke();
}

} // namespace platform::ui
