/*
 * Creates child objects and sets their transforms, or adds an image to an object, so that callers
 * can lay out a screen in plain rectangles.
 */
#include "items/views/BoardWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Items::Widgets {

platform::GameObject* Box(platform::GameObject& parent, const std::string& name, platform::Rect r) {
    platform::GameObject* child = parent.CreateChild(name);
    platform::Transform& t = child->GetTransform();
    // With anchors and pivot on one corner, {10, 20, 100, 50} covers x 10 to 110 and y 20 to 70.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.localPosition = {r.x, r.y};
    t.size = {r.width, r.height};
    return child;
}

platform::GameObject* Layer(platform::GameObject& parent, const std::string& name) {
    platform::GameObject* child = parent.CreateChild(name);
    platform::Transform& t = child->GetTransform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    // Between stretched anchors the size is added to the parent's, so zero fits it exactly.
    t.size = {0, 0};
    return child;
}

platform::ui::Image* Picture(platform::GameObject& object, const std::string& sprite, bool takesPointer) {
    auto* image = object.AddComponent<platform::ui::Image>();
    image->sprite = sprite;
    image->raycastTarget = takesPointer;
    return image;
}

} // namespace Items::Widgets
