// The base of pointer-driven widgets (Button, Toggle): an interactable flag that canvas groups can veto, a
// state (normal, highlighted while the pointer is over it, pressed while held, selected from its press until
// the next press anywhere else, disabled) and a transition
// that tints the target graphic with the colour block's state colour. Subclasses change the look by
// overriding DoStateTransition; the state is re-checked each frame, so a group's interactable change shows
// on the next frame.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/PointerHandlers.h"

namespace platform::ui {

class Graphic;

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class Transition { None, ColorTint };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f; // seconds, real time
};

class Selectable : public Component,
                   public input::IPointerEnterHandler,
                   public input::IPointerExitHandler,
                   public input::IPointerDownHandler,
                   public input::IPointerUpHandler {
public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic the default transition tints; the graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Own flag, enabled and active, and no canvas group above vetoing it.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;

    void OnPointerEnter(input::PointerEventData& data) override;
    void OnPointerExit(input::PointerEventData& data) override;
    void OnPointerDown(input::PointerEventData& data) override;
    void OnPointerUp(input::PointerEventData& data) override;

protected:
    // The look of a state; the default tints targetGraphic by the colour block.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RefreshState(bool instant);

private:
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    SelectionState _shown = SelectionState::Normal;
    bool _hasShown = false;
};

} // namespace platform::ui
