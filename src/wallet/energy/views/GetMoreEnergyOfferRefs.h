// One tile of the get-more-energy window: energy for a rewarded ad or for emeralds. What it gives, its price,
// its cooldown looks with and without the subscription, and where the energy it grants starts its flight.
#pragma once

#include "views/TimeText.h"
#include "views/components/MyButton.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Energy::Views {

class GetMoreEnergyOfferRefs : public platform::Component {
public:
    platform::Ref<Common::MyButton> getBtn;
    platform::Ref<platform::ui::Text> amountText;
    platform::Ref<platform::ui::Text> emeraldsText;
    platform::Ref<platform::GameObject> onCooldownObj;
    platform::Ref<platform::GameObject> onCooldownObjWithSubscription;
    platform::Ref<platform::GameObject> forAdObj;
    std::vector<platform::Ref<Common::TimeText>> cooldownLeftTexts;
    std::vector<platform::Ref<platform::GameObject>> subscriptionObjects;
    std::vector<platform::Ref<platform::GameObject>> withoutSubscriptionObjects;
    platform::Ref<platform::GameObject> collectableSpawnZone;
};

} // namespace Energy::Views
