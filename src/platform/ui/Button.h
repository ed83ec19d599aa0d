// A push button: a Selectable whose click (down and up on it without a drag elsewhere) raises onClick
// while it is interactable.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Button : public Selectable, public input::IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(input::PointerEventData& data) override;
};

} // namespace platform::ui
