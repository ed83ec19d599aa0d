// Small builders for the widgets of the screens that the game's builders lay out in code: boxes placed by
// anchors, pictures, texts, buttons and fading panels. Sizes and positions are in the portrait reference
// resolution.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace Common {
class MyButton;
}

namespace Views {
class View;
}

namespace platform {
class GameObject;
class Scene;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace platform

namespace Views::ScreenWidgets {

// A child covering the whole of its parent.
platform::GameObject* Stretched(platform::GameObject& parent, const std::string& name, bool active = true);
// A child of that size whose centre sits at `offset` from the parent's centre.
platform::GameObject* Centered(platform::GameObject& parent, const std::string& name, platform::Vector2 size,
                               platform::Vector2 offset = {0, 0});
platform::ui::Image* AddImage(platform::GameObject& object, const std::string& sprite,
                              platform::Color color = platform::Color::White());
platform::ui::Text* AddText(platform::GameObject& object, float fontSize, platform::Color color,
                            platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleCenter);
// A picture that is a button, with a centred caption child "Label" when captionSize is above 0.
Common::MyButton* AddButton(platform::GameObject& object, const std::string& sprite, float captionSize = 0);
// The caption of a button made by AddButton, or nullptr.
platform::ui::Text* Caption(platform::GameObject& button);
// Puts a picture ("Icon", taking no taps of its own) on the upper part of a button made by AddButton and
// moves its caption into the band under it.
platform::ui::Image* AddButtonPicture(platform::GameObject& button, const std::string& sprite);
// Makes the object a panel that fades in and out (its object is deactivated once hidden).
Views::View* AddFadingPanel(platform::GameObject& object, float showSeconds = 0.2f, float hideSeconds = 0.15f);

} // namespace Views::ScreenWidgets
