// An on/off switch: a Selectable that flips isOn on each click and raises onValueChanged with the new
// value. Its graphic (the check mark) is shown while on and hidden (tint alpha 0, still clickable) while
// off.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Graphic;

class Toggle : public Selectable, public input::IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(input::PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void ShowGraphic();

    bool _isOn = false;
};

} // namespace platform::ui
