// Lays the canvases out once a frame (FrameStage::Render), so rectangles read by the game are up to date
// even when nothing is drawn (headless runs). Started by the first canvas.
#pragma once

#include "platform/core/Engine.h"

namespace platform::ui {

class CanvasUpdater {
public:
    static constexpr FrameStage HookStage = FrameStage::Render;

    explicit CanvasUpdater(Engine& engine) : _engine(engine) {}
    static CanvasUpdater& Of(Engine& engine);
    void OnFrame();

private:
    Engine& _engine;
};

} // namespace platform::ui
