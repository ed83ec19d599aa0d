// Builders shared by the interface tests: a screen-covering canvas, boxes placed by their top-left corner
// in the parent's rectangle, frames at a fixed step and pointer gestures queued the way a front end does.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <string>

namespace platform::test {

inline constexpr double Step = 1.0 / 60.0;

inline GameObject* MakeCanvas(Engine& engine, const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = engine.CreateGameObject(name);
    go->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

// A child whose rectangle is `r`, measured from the parent's top-left corner.
inline GameObject* MakeBox(GameObject* parent, const std::string& name, Rect r) {
    GameObject* go = parent->CreateChild(name);
    Transform& t = go->GetTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.localPosition = {r.x, r.y};
    t.size = {r.width, r.height};
    return go;
}

inline ui::Image* MakeImage(GameObject* parent, const std::string& name, Rect r, Color color = Color::White()) {
    auto* image = MakeBox(parent, name, r)->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

inline void Frames(Engine& engine, int count = 1) {
    for (int i = 0; i < count; ++i)
        engine.Tick(Step);
}

inline void Pointer(Engine& engine, PointerEvent::Type type, Vector2 at) {
    engine.GetInput().QueuePointer({type, at});
    Frames(engine);
}

inline void Tap(Engine& engine, Vector2 at) {
    Pointer(engine, PointerEvent::Type::Down, at);
    Pointer(engine, PointerEvent::Type::Up, at);
}

} // namespace platform::test
