/*
 * Keeps the on/off value, the graphic and the listeners in step: a click goes through SetIsOn,
 * which stores and shows the value before it raises the event.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace platform::ui {

void Toggle::SetIsOn(bool on) {
    // Setting the present value raises nothing, so a listener that sets the same value again does
    // not loop.
    if (_isOn == on)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(input::PointerEventData&) {
    if (!IsInteractable())
        return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get())
        g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, 0, true);
}

} // namespace platform::ui
