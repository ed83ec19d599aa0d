// The test screen of the shared interface components: a panel that slides in and fades out with its effects,
// buttons (one of them looking disabled while it still works), a progress bar, a tap catcher and a snapping
// scroll list, all reacting to the mouse. Opened with `merge-game --scene Showcase`, or from the debug
// console with "showcase".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Engine;
class Scene;
namespace ui {
class Text;
}
} // namespace platform

namespace Common {
class CustomProgressBar;
}

namespace Views {

class View;

// What the screen's controls do; lives on the screen's root.
class ComponentsShowcase : public platform::Component {
public:
    static constexpr float FillStep = 0.25f;

    platform::Ref<View> panel;
    platform::Ref<Common::CustomProgressBar> bar;
    platform::Ref<platform::ui::Text> panelState;
    platform::Ref<platform::ui::Text> barValue;
    platform::Ref<platform::ui::Text> tapCount;

    void ShowPanel();
    void HidePanel();
    // One step fuller; a full bar starts again from empty.
    void FillBar();
    void ResetBar();
    void CountTap();
    int Taps() const { return _taps; }

private:
    void ShowBarValue(float value);

    int _taps = 0;
};

// The builder of the scene "Showcase".
void BuildComponentsShowcase(platform::Scene& scene);
// Registers the scene "Showcase" and the console command "showcase" that opens it.
void RegisterComponentsShowcase(platform::Engine& engine);

} // namespace Views
