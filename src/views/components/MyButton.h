// The game's button: tints every graphic of the button (or the ones a MyButtonGraphics beside it lists) with
// the colour of its state, and can look disabled while it still clicks (FakeDisabled), for buttons that
// explain why they cannot act yet. OnClick is raised for every click while the button is enabled.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace platform::ui {
class Graphic;
}

namespace Common {

class MyButtonGraphics;

class MyButton : public platform::ui::Button {
public:
    platform::ui::UiEvent<> OnClick;

    bool FakeDisabled() const { return _fakeDisabled; }
    // Stores the flag and fades to the colour of the current state at once.
    void SetFakeDisabled(bool fakeDisabled);
    // The graphics the last transition tinted.
    const std::vector<platform::Ref<platform::ui::Graphic>>& Graphics() const { return _graphics; }

protected:
    void DoStateTransition(platform::ui::SelectionState state, bool instant) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Color StateColor(platform::ui::SelectionState state) const;
    void CollectGraphics();

    bool _fakeDisabled = false;
    std::vector<platform::Ref<platform::ui::Graphic>> _graphics;
    platform::Ref<MyButtonGraphics> _targetGraphics;
    int _forwarding = 0; // listener id on the engine button's click while enabled
};

} // namespace Common
