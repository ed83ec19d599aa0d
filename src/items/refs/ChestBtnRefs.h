// The reward chest button of one board: the button, the marker shown while the chest holds landed
// rewards, the picture of the next reward and the button's canvas.
#pragma once

#include "items/data/EnumField.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Items::Refs {

class ChestBtnRefs : public platform::Component {
public:
    Data::EnumField field = Data::EnumField::None;
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<platform::GameObject> hasRewardObj;
    platform::Ref<platform::ui::Image> itemImage;
    platform::Ref<platform::ui::Canvas> canvas;
};

} // namespace Items::Refs
