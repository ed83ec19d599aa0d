// The drawn toast: a short message on a dark strip low on the screen, over every window (the consent window
// too), that takes no touch. It shows the device's toasts (Device::ShowToast) in the order they came, each for
// `showSeconds` of real time and then fading out over `fadeSeconds`; while another one waits, the one on
// screen gives way after `minimumSeconds`. At most `maximumWaiting` wait: when more arrive at once the oldest
// waiting ones are dropped, so the player never reads a long backlog. What a view has shown is counted on the
// device, so the view of the next scene goes on from there and never shows a toast twice.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <deque>
#include <string>

namespace platform {
class GameObject;
class Scene;
namespace ui {
class CanvasGroup;
class Text;
} // namespace ui
} // namespace platform

namespace Views {

class ToastView : public platform::Component {
public:
    // The strip, shown while a message is up.
    platform::Ref<platform::GameObject> strip;
    platform::Ref<platform::ui::Text> label;
    platform::Ref<platform::ui::CanvasGroup> group;
    float showSeconds = 2.5f;
    float minimumSeconds = 1.0f;
    float fadeSeconds = 0.3f;
    size_t maximumWaiting = 3;

    // The message on screen, empty when none is.
    const std::string& Shown() const { return _shown; }

protected:
    void Update() override;

private:
    void TakeNewToasts();
    void ShowNext();
    void Hide();

    std::deque<std::string> _waiting;
    std::string _shown;
    double _shownFor = 0;
};

// The toast's own canvas, above everything else the scene draws, with its view.
ToastView& BuildToast(platform::Scene& scene);

} // namespace Views
