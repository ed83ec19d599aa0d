// The bakery's part of the shop as the tutorial's shop hints see it: the buy button of the next menu upgrade
// and the canvases of the menu and stove buy buttons, which a hint draws above its cover. The bakery shop's
// own tiles fill these in; until it is in the scene the facade stands alone and nothing is raised.
#pragma once

#include "framework/SingleBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::ui {
class Button;
class Canvas;
} // namespace platform::ui

namespace Bakery {

class MenuUpgradeViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> buyButton;
};

class BakeryShopViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Canvas> buyMenuBtnCanvas;
    platform::Ref<platform::ui::Canvas> buyStoveBtnCanvas;
};

class BakeryShopFeature : public framework::SingleBehaviour {
public:
    platform::Ref<MenuUpgradeViewRefs> menuUpgradeViewRefs;
    platform::Ref<BakeryShopViewRefs> viewRefs;
};

} // namespace Bakery
