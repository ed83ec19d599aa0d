// The Midas hand's panels on the board: the uses bar of a selected hand (moved onto the hand's cell, filled
// with the share of its uses spent) and the panel that puts a use to the player (the item it would turn, a
// text, cancel and yes), which the board keeps closed: a hand dropped on an item is used at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>

namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace platform

namespace Items::Data {
struct ItemData;
}

namespace Items::Midas {

class ItemsUsagesViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> view;
    platform::Ref<platform::GameObject> toMove;
    platform::Ref<platform::ui::Image> fillImage;
    // The hand it is shown for.
    std::weak_ptr<Data::ItemData> item;
};

class UseMidasHandViewRefs : public platform::Component {
public:
    // The panel and the shade behind it, shown and hidden together.
    platform::Ref<platform::GameObject> view;
    platform::Ref<platform::GameObject> shade;
    platform::Ref<platform::ui::Button> closeBtn;
    // Catches a tap beside the panel, which closes it as the close button does.
    platform::Ref<platform::GameObject> tapCatcher;
    platform::Ref<platform::ui::Text> infoText;
    platform::Ref<platform::ui::Image> sourceItemImage;
    platform::Ref<platform::ui::Button> cancelBtn;
    platform::Ref<platform::ui::Button> yesBtn;
    bool isActive = false;
};

} // namespace Items::Midas
