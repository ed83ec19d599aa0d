/*
 * Tints a button's graphics by selection state and passes the engine button's click on as OnClick.
 * Each transition gathers the graphics afresh, works out one colour in StateColor and fades them
 * all to it. The fake-disabled flag changes the colour alone; clicks are still forwarded.
 */
#include "views/components/MyButton.h"

#include "views/components/MyButtonGraphics.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Common {

using platform::ui::SelectionState;

namespace {
platform::Color Multiply(platform::Color a, platform::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

void MyButton::OnEnable() {
    Button::OnEnable();
    // Zero means no listener is attached; the test keeps a repeated enabling from raising OnClick
    // twice per click.
    if (_forwarding == 0)
        _forwarding = onClick.AddListener([this] { OnClick.Invoke(); });
}

void MyButton::OnDisable() {
    if (_forwarding != 0)
        onClick.RemoveListener(_forwarding);
    _forwarding = 0;
    Button::OnDisable();
}

void MyButton::SetFakeDisabled(bool fakeDisabled) {
    // The flag must be set before the transition, because StateColor reads it.
    _fakeDisabled = fakeDisabled;
    DoStateTransition(CurrentSelectionState(), false);
}

platform::Color MyButton::StateColor(SelectionState state) const {
    if (state == SelectionState::Disabled)
        return colors.disabledColor;
    // A fake-disabled button still reacts to a press: a disabled red of 0.5 and a pressed red of
    // 0.8 give 0.4. Its other states, apart from Disabled itself, fall to the plain disabled
    // colour below.
    if (state == SelectionState::Pressed)
        return _fakeDisabled ? Multiply(colors.disabledColor, colors.pressedColor) : colors.pressedColor;
    if (_fakeDisabled)
        return colors.disabledColor;
    switch (state) {
    case SelectionState::Normal:
        return colors.normalColor;
    case SelectionState::Highlighted:
        return colors.highlightedColor;
    case SelectionState::Selected:
        return colors.selectedColor;
    default:
        return platform::Color::White();
    }
}

void MyButton::CollectGraphics() {
    // Looked up again at each transition until one is found, then kept.
    if (!_targetGraphics)
        _targetGraphics = GetComponent<MyButtonGraphics>();
    _graphics.clear();
    if (MyButtonGraphics* listed = _targetGraphics.Get()) {
        // The list is taken as it stands: an empty one means nothing is tinted, not a return to
        // the child graphics.
        _graphics = listed->targetGraphics;
        return;
    }
    for (platform::ui::Graphic* graphic : GetGameObject().GetComponentsInChildren<platform::ui::Graphic>(true))
        _graphics.emplace_back(graphic);
}

void MyButton::DoStateTransition(SelectionState state, bool instant) {
    CollectGraphics();
    if (_graphics.empty())
        return;
    const platform::Color color = StateColor(state);
    for (const auto& ref : _graphics)
        if (platform::ui::Graphic* graphic = ref.Get())
            graphic->CrossFadeColor(color, instant ? 0 : colors.fadeDuration, true, true);
}

} // namespace Common
