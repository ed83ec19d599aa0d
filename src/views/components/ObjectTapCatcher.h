// The pointer relay for scene pieces outside canvases (sprites placed in the world, the stand-in for objects
// with a collider): pressed, released, entered, left and clicked (released over the object it was pressed
// on) become plain events. Nothing in the game listens to it today; it exists for world pieces that need it.
#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace Common {

class ObjectTapCatcher : public platform::Component,
                         public platform::input::IPointerEnterHandler,
                         public platform::input::IPointerExitHandler,
                         public platform::input::IPointerDownHandler,
                         public platform::input::IPointerUpHandler,
                         public platform::input::IPointerClickHandler {
public:
    platform::ui::UiEvent<> OnEnter, OnExit, OnDown, OnUp, OnClick;

    void OnPointerEnter(platform::input::PointerEventData& data) override;
    void OnPointerExit(platform::input::PointerEventData& data) override;
    void OnPointerDown(platform::input::PointerEventData& data) override;
    void OnPointerUp(platform::input::PointerEventData& data) override;
    void OnPointerClick(platform::input::PointerEventData& data) override;
};

} // namespace Common
