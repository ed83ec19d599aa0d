// The astronomy event as its upgrade tutorial sees it: the board's button that opens the upgrade screen, the
// upgrade screen's list with its entries' purchase buttons, and the event raised when an upgrade completes.
// The event's own logic fills these in; until it is in the scene the facade stands alone.
#pragma once

#include "events/astronomy/AstronomyUpgradeData.h"
#include "shop/views/OpenShopBtnRefs.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform::ui {
class Button;
class Canvas;
class ScrollRect;
} // namespace platform::ui

namespace Astronomy {

class AstronomyViewRefs : public platform::Component {
public:
    platform::Ref<Shop::Views::OpenShopBtnRefs> openUpgradesBtn;
};

class AstronomyPurchaseButtonRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Canvas> canvas;
};

class AstronomyUpgradeViewRefs : public platform::Component {
public:
    platform::Ref<AstronomyPurchaseButtonRefs> purchaseButton;
};

class AstronomyUpgradesViewRefs : public platform::Component {
public:
    platform::Ref<platform::ui::ScrollRect> scroll;
    std::vector<platform::Ref<AstronomyUpgradeViewRefs>> upgradesViews;
};

class AstronomyFeature : public framework::SingleBehaviour {
public:
    platform::Ref<AstronomyViewRefs> view;
    platform::Ref<AstronomyUpgradesViewRefs> upgradesView;
    framework::Event<const Data::AstronomyUpgradeData&> OnUpgradeCompleted;
};

} // namespace Astronomy
