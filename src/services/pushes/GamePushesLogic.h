// Decides when the starter pack has had its moment: at once when special offers are switched off in the
// shop's settings, or the first time the energy is 0 while a running special offer whose id holds "starter"
// is on sale. The flag is set on the pushes facade and on the shop together, once per game.
#pragma once

#include "services/pushes/PushesFeature.h"

#include "resources/energy/EnergyFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

namespace Pushes {

class GamePushesLogic : public framework::UpdateSystem {
protected:
    void OnUpdate() override;

private:
    bool StarterPackRunning() const;
    void SetStarterPackShown();

    framework::Inject<PushesFeature> _pushes{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
};

} // namespace Pushes
