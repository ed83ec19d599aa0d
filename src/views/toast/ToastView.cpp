/*
 * Moves messages from the device's list through a short waiting queue to one strip on screen. Each
 * Update first collects new messages, then either starts the next one or ages, fades and finally
 * hides the current one. An empty _shown marks a free strip, and the count of collected messages
 * is kept on the device, not in the view.
 */
#include "views/toast/ToastView.h"

#include "views/ScreenWidgets.h"

#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Views {

namespace {

// Over the consent window (1100) and the loading screen, so a link's "Opening ..." is seen there too.
constexpr int ToastSortingOrder = 1200;

} // namespace

void ToastView::Update() {
    TakeNewToasts();
    if (_shown.empty()) {
        if (!_waiting.empty())
            ShowNext();
        return;
    }
    // Unscaled time keeps a toast running out even while game time is slowed or stopped.
    _shownFor += GetEngine().GetTime().unscaledDeltaTime;
    if (!_waiting.empty() && _shownFor >= minimumSeconds) {
        ShowNext();
        return;
    }
    // With 2.5 seconds of showing and 0.3 of fading, alpha is 0.5 at 2.65 seconds and the strip is
    // hidden at 2.8. The lower bound on the divisor prevents a division by zero when fadeSeconds
    // is 0.
    const double fadeStart = showSeconds;
    if (platform::ui::CanvasGroup* fade = group.Get())
        fade->alpha =
            _shownFor <= fadeStart
                ? 1.0f
                : std::clamp(1.0f - static_cast<float>((_shownFor - fadeStart) / std::max(fadeSeconds, 1e-3f)), 0.0f,
                             1.0f);
    if (_shownFor >= fadeStart + fadeSeconds)
        Hide();
}

void ToastView::TakeNewToasts() {
    platform::Device& device = GetEngine().GetDevice();
    const std::vector<std::string>& toasts = device.Toasts();
    // Should the device's list have become shorter than the count, the count is pulled back to its
    // end.
    device.toastsDrawn = std::min(device.toastsDrawn, toasts.size());
    for (; device.toastsDrawn < toasts.size(); ++device.toastsDrawn)
        _waiting.push_back(toasts[device.toastsDrawn]);
    // Five messages arriving together with a maximum of 3 lose the first two. At least one place
    // is kept, even for a maximum of 0.
    while (_waiting.size() > std::max<size_t>(maximumWaiting, 1))
        _waiting.pop_front();
}

void ToastView::ShowNext() {
    _shown = _waiting.front();
    _waiting.pop_front();
    _shownFor = 0;
    if (platform::ui::Text* text = label.Get())
        text->text = _shown;
    // The previous toast may have left the group partly or wholly faded.
    if (platform::ui::CanvasGroup* fade = group.Get())
        fade->alpha = 1;
    if (platform::GameObject* object = strip.Get())
        object->SetActive(true);
    platform::Log::Info("toast on screen: " + _shown);
}

void ToastView::Hide() {
    _shown.clear();
    if (platform::GameObject* object = strip.Get())
        object->SetActive(false);
}

ToastView& BuildToast(platform::Scene& scene) {
    using namespace ScreenWidgets;
    platform::GameObject* canvas = scene.CreateRoot("Toast");
    canvas->AddComponent<platform::ui::Canvas>()->sortingOrder = ToastSortingOrder;
    canvas->AddComponent<platform::ui::CanvasScaler>();
    auto* view = canvas->AddComponent<ToastView>();

    // Low on the screen, above the board's bottom edge, clear of the top bar's counters.
    platform::GameObject* strip = Centered(*canvas, "Strip", {960, 150}, {0, 640});
    auto* group = strip->AddComponent<platform::ui::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    platform::ui::Image* back = AddImage(*strip, "toast");
    back->raycastTarget = false;
    platform::ui::Text* text = AddText(*Centered(*strip, "Message", {900, 130}), 40, platform::Color::White());
    text->raycastTarget = false;
    // Only the strip is switched off; the view sits on the canvas above it and so keeps updating.
    strip->SetActive(false);

    view->strip = strip;
    view->label = text;
    view->group = group;
    return *view;
}

} // namespace Views
