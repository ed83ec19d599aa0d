#include "framework/dev/FpsShowLogic.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace framework {

bool FpsShowLogic::IsLabelShown() const {
    return initialized && InDeveloperMode();
}

std::string FpsShowLogic::LabelText() const {
    return fmt::format("{0}", static_cast<long>(std::nearbyint(fpsLabel)));
}

void FpsShowLogic::OnStart() {
    initialized = true;
    lableTimeLeft = labelUpdateInterval;
}

void FpsShowLogic::OnUpdate() {
    if (InDeveloperMode())
        Measure();
    ShowLabel();
}

void FpsShowLogic::Measure() {
    platform::Engine& engine = GetEngine();
    if (targetFrameRate > 0)
        engine.Settings().targetFrameRate = targetFrameRate;
    const platform::FrameTime& time = engine.GetTime();
    // A frame in which no game time passed (time scale 0) has no rate; it would turn the average into NaN.
    if (time.deltaTime > 0) {
        fpsAccumLabel += static_cast<float>(time.timeScale / time.deltaTime);
        ++fpsFramesLabel;
    }
    lableTimeLeft -= static_cast<float>(time.deltaTime);
    if (lableTimeLeft <= 0) {
        fpsLabel = fpsFramesLabel > 0 ? fpsAccumLabel / static_cast<float>(fpsFramesLabel) : fpsLabel;
        fpsAccumLabel = 0;
        fpsFramesLabel = 0;
        lableTimeLeft = labelUpdateInterval;
    }
}

void FpsShowLogic::ShowLabel() {
    platform::ui::Text* text = label.Get();
    if (!text)
        return;
    const bool shown = IsLabelShown();
    platform::GameObject& object = text->GetGameObject();
    if (object.ActiveSelf() != shown)
        object.SetActive(shown);
    // Set only on a change, so a steady label leaves the frame's picture unchanged.
    if (shown) {
        std::string value = LabelText();
        if (text->text != value)
            text->text = std::move(value);
    }
}

} // namespace framework
