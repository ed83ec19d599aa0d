/*
 * Runs the engine's canvas layout pass from its frame hook, with one updater serving all canvases.
 */
#include "platform/ui/CanvasUpdater.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/EngineService.h"

namespace platform::ui {

CanvasUpdater& CanvasUpdater::Of(Engine& engine) {
    return EngineService<CanvasUpdater>::Of(engine);
}

void CanvasUpdater::OnFrame() {
    Canvas::ForceUpdateCanvases(_engine);
}

} // namespace platform::ui
