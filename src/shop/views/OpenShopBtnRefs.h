// One HUD button that opens the shop, tagged with the board whose HUD carries it, with its red point (unseen
// daily deals), its sale badge (a special offer runs) and the canvas a tutorial hint lifts above its cover.
#pragma once

#include "items/data/EnumField.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Shop::Views {

class OpenShopBtnRefs : public platform::Component {
public:
    Items::Data::EnumField field = Items::Data::EnumField::Main;
    platform::Ref<platform::ui::Button> btn;
    platform::Ref<platform::GameObject> redPointObj;
    platform::Ref<platform::GameObject> saleObj;
    platform::Ref<platform::ui::Canvas> canvas;
};

} // namespace Shop::Views
