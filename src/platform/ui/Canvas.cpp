/*
 * Finds a canvas's place among its parents and fits canvases on root objects to the screen. Awake
 * starts the engine's pointer router and updater and joins the registry, whose layout pass then
 * calls FitScreen until OnDestroy takes the canvas out.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/Screen.h"

namespace platform::ui {

bool Canvas::IsRootCanvas() const {
    for (const GameObject* go = GetGameObject().Parent(); go; go = go->Parent())
        if (go->GetComponent<Canvas>())
            return false;
    return true;
}

float Canvas::ScaleFactor() const {
    // The climb goes on to the top, so the last canvas found is the root, and a nested canvas's
    // own scaler has no say.
    const Canvas* root = this;
    for (const GameObject* go = GetGameObject().Parent(); go; go = go->Parent())
        if (const Canvas* c = go->GetComponent<Canvas>())
            root = c;
    const CanvasScaler* scaler = root->_scaler.Get();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1.0f;
}

void Canvas::Awake() {
    // Must come before FitScreen, which reads the scaler through ScaleFactor.
    _scaler = GetComponent<CanvasScaler>();
    input::PointerRouter::Of(GetEngine());
    CanvasUpdater::Of(GetEngine());
    CanvasRegistry::Of(GetEngine()).Add(this);
    FitScreen();
}

void Canvas::OnDestroy() {
    CanvasRegistry::Of(GetEngine()).Remove(this);
}

void Canvas::OnEnable() {
    FitScreen();
}

void Canvas::FitScreen() {
    // Only a root object covers the screen; a canvas placed under plain objects follows their transforms.
    if (GetGameObject().Parent())
        return;
    const float scale = ScaleFactor();
    const Vector2 screen = Screen::Of(GetEngine()).Size();
    Transform& t = GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.localPosition = {0, 0};
    t.localRotation = 0;
    t.localScale = {scale, scale};
    // Size and scale cancel out: a 1080 x 1920 screen at scale 0.5 gives a size of 2160 x 3840,
    // drawn at half size.
    t.size = screen / scale;
}

void Canvas::ForceUpdateCanvases(Engine& engine) {
    CanvasRegistry::Of(engine).UpdateLayout();
}

} // namespace platform::ui
