// The item info panel's widget builders, shared by the panel's builder and its pages' builder: the ink and
// highlight colours, a label, a picture, a localised caption, a mark and the level cell of a chain.
#pragma once

#include "resources/item-info/ItemInfoPageRefs.h"

#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace platform {
class GameObject;
}

namespace ItemInfo::Widgets {

constexpr platform::Color Ink{0.24f, 0.18f, 0.12f, 1};
constexpr platform::Color Muted{0.55f, 0.47f, 0.38f, 1};
constexpr platform::Color LineColor{0.8f, 0.7f, 0.55f, 1};

platform::ui::Text* Label(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                          platform::Vector2 offset, float fontSize,
                          platform::ui::TextAnchor anchor = platform::ui::TextAnchor::MiddleCenter);
// A label that keeps the text of a localisation key in the current language.
platform::ui::Text* Caption(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 offset, float fontSize, const std::string& key);
platform::ui::Image* Picture(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                             platform::Vector2 offset, const std::string& sprite);
// A picture that starts hidden.
platform::GameObject* Mark(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                           platform::Vector2 offset, const std::string& sprite);
platform::GameObject* Line(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                           platform::Vector2 offset);
// One level of a chain, `size` large: picture, level, marks, badge and arrow.
ItemAtInfoRefs* ChainCell(platform::GameObject& parent, const std::string& name, platform::Vector2 size);

} // namespace ItemInfo::Widgets
