// A canvas: the root of a tree of widgets drawn together. Root canvases (no canvas above them) cover the
// screen, scaled by a CanvasScaler on the same object when there is one, and are drawn in order of
// sortingOrder (ties: scene order, then tree order); a nested canvas is drawn with its parent's unless it
// overrides the sorting. Awaking a canvas starts the pointer router (its widgets take input) and the
// per-frame layout pass.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Engine;
}

namespace platform::ui {

class CanvasScaler;

class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRootCanvas() const;
    // The root canvas's scaler factor (1 without a scaler).
    float ScaleFactor() const;
    // Root canvases take the screen's size and every active layout group arranges its children, parents
    // before children. Runs once a frame; drawing, pointer routing and the script commands run it first too.
    static void ForceUpdateCanvases(Engine& engine);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class CanvasRegistry;
    friend class CanvasScaler;
    void FitScreen();

    // The scaler on the same object (set here on waking, and by a scaler that wakes later or goes).
    Ref<CanvasScaler> _scaler;
};

} // namespace platform::ui
