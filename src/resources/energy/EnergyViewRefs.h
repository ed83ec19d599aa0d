// The energy counter in the top bar: its plain, subscription and infinite-energy looks, the texts that show
// the shown energy, the time-to-next-point marks and the button that asks for more energy.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Energy {

class EnergyViewRefs : public platform::Component {
public:
    platform::Ref<platform::GameObject> energyObject;
    platform::Ref<platform::GameObject> energyWithSubscriptionObject;
    platform::Ref<platform::GameObject> powerUpObject;
    platform::Ref<platform::ui::Text> powerUpText;
    std::vector<platform::Ref<platform::ui::Text>> energyTexts;
    std::vector<platform::Ref<platform::GameObject>> cooldownObjs;
    std::vector<platform::Ref<platform::ui::Text>> cooldownTexts;
    platform::Ref<platform::ui::Button> getMoreEnergyBtn;
    platform::Ref<platform::GameObject> redPointObj;
};

} // namespace Energy
