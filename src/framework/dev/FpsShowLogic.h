// The developer frame-rate display: in developer mode it averages the frame rate over each
// labelUpdateInterval seconds and, when targetFrameRate is above 0, sets the application's target frame
// rate to it every frame (over the entry point's 60). The value is shown as a text label of font size 80 in
// the rectangle (10, 10, 500, 100); LabelText is what the label shows (0 before the first refresh).
#pragma once

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "framework/dev/DevFeature.h"

#include "platform/core/Object.h"

#include <string>

namespace platform::ui {
class Text;
}

namespace framework {

class FpsShowLogic : public UpdateSystem {
public:
    struct LabelRect {
        int x, y, width, height;
    };
    static constexpr LabelRect LabelArea{10, 10, 500, 100};
    static constexpr int LabelFontSize = 80;

    // Authored.
    float labelUpdateInterval = 0.5f; // seconds between two refreshes of the shown value
    int targetFrameRate = 0;          // 0 or less leaves the frame rate alone

    // Only once started, and in developer mode.
    bool IsLabelShown() const;
    // The shown value rounded to the nearest integer, halves to the even neighbour.
    std::string LabelText() const;
    float ShownFps() const { return fpsLabel; }

    // The text that draws the label; the builder sets it. It is shown only while the label is.
    platform::Ref<platform::ui::Text> label;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool InDeveloperMode() const { return DevFeature::IsOn(_dev.Get()); }
    void Measure();
    void ShowLabel();

    Inject<DevFeature> _dev{this};
    bool initialized = false;
    float fpsLabel = 0;
    float fpsAccumLabel = 0;
    int fpsFramesLabel = 0;
    float lableTimeLeft = 0;
};

} // namespace framework
