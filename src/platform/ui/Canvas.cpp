#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/input/PointerRouter.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Screen.h"

namespace platform::ui {

bool Canvas::IsRootCanvas() const {
    for (const GameObject* go = GetGameObject().Parent(); go; go = go->Parent())
        if (go->GetComponent<Canvas>())
            return false;
    return true;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = this;
    for (const GameObject* go = GetGameObject().Parent(); go; go = go->Parent())
        if (const Canvas* c = go->GetComponent<Canvas>())
            root = c;
    const auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1.0f;
}

void Canvas::Awake() {
    input::PointerRouter::Of(GetEngine());
    CanvasUpdater::Of(GetEngine());
    FitScreen();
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
    t.size = screen / scale;
}

void Canvas::ForceUpdateCanvases(Engine& engine) {
    for (Scene* scene : engine.LoadedScenes()) {
        for (size_t i = 0; i < scene->Roots().size(); ++i) {
            scene->Roots()[i]->Visit(
                [](GameObject& go) {
                    if (!go.ActiveSelf())
                        return false;
                    for (const auto& c : go.Components()) {
                        if (c->IsDestroyed() || !c->IsEnabled())
                            continue;
                        if (auto* canvas = dynamic_cast<Canvas*>(c.get()))
                            canvas->FitScreen();
                        else if (auto* group = dynamic_cast<LayoutGroup*>(c.get()))
                            group->SetLayout();
                    }
                    return true;
                },
                false);
        }
    }
}

} // namespace platform::ui
