// The metal generator's two views: the bubble by an emptied generator with its restore and sell buttons,
// and the yes/no question that either button asks (one of its two texts is shown: the one asked).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace platform

namespace Items::Data {
struct ItemData;
}

namespace Items::Metal {

class RestoreMetalViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> view;
    // Moved onto the selected cell.
    platform::Ref<platform::GameObject> toMove;
    platform::Ref<platform::ui::Text> restoreCostText;
    platform::Ref<platform::ui::Button> restoreBtn;
    platform::Ref<platform::ui::Button> sellBtn;
    platform::Ref<platform::ui::Text> sellCoinsText;
};

class MetalConfirmationViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> view;
    platform::Ref<platform::ui::Button> yesBtn;
    platform::Ref<platform::ui::Button> noBtn;
    platform::Ref<platform::ui::Text> sellForText;
    platform::Ref<platform::ui::Text> restoreForText;
};

} // namespace Items::Metal
