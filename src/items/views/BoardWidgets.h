// The board screen's layout helpers, shared by the builders that put the board and its buttons and pop-ups
// in the game scene: boxes placed by their top-left corner, layers covering their parent, and pictures.
// Rectangles are in the portrait reference resolution, measured in the parent's space.
#pragma once

#include "platform/core/Math.h"

#include <string>

namespace platform {
class GameObject;
namespace ui {
class Image;
}
} // namespace platform

namespace Items::Widgets {

// A child whose rectangle is r in its parent's space, measured from the parent's top left corner.
platform::GameObject* Box(platform::GameObject& parent, const std::string& name, platform::Rect r);
// A child covering its parent.
platform::GameObject* Layer(platform::GameObject& parent, const std::string& name);
// A picture of the sprite; it takes the pointer only when asked to.
platform::ui::Image* Picture(platform::GameObject& object, const std::string& sprite, bool takesPointer = false);

} // namespace Items::Widgets
