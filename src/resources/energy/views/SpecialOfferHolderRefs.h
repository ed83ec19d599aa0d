// The special offer's place in the get-more-energy window: the energy it gives, its price (and the crossed
// full price), the time it has left, its buy button, the zone its energy flies from and the offer shown.
#pragma once

#include "shop/logic/ShopFeature.h"

#include "views/TimeText.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Energy::Views {

class SpecialOfferHolderRefs : public platform::Component {
public:
    platform::Ref<platform::ui::Text> amountText;
    platform::Ref<platform::ui::Text> costText;
    platform::Ref<platform::ui::Text> fullCostText;
    platform::Ref<Common::TimeText> timeLeftText;
    platform::Ref<platform::GameObject> spawnZone;
    platform::Ref<platform::ui::Button> buyBtn;
    Shop::Logic::ShopFeature::OfferPtr data;
};

} // namespace Energy::Views
