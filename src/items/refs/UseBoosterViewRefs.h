// The booster's confirmation window: its screen, the question, the pictures of the item to raise, of what
// it becomes and of the booster, and the cancel and yes buttons.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Views {
class ViewRefs;
}

namespace Items::Refs {

class UseBoosterViewRefs : public platform::Component {
public:
    platform::Ref<Views::ViewRefs> view;
    platform::Ref<platform::ui::Text> infoText;
    platform::Ref<platform::ui::Image> sourceItemImage;
    platform::Ref<platform::ui::Image> resultItemImage;
    platform::Ref<platform::ui::Image> boosterImage;
    platform::Ref<platform::ui::Button> cancelBtn;
    platform::Ref<platform::ui::Button> yesBtn;
};

} // namespace Items::Refs
