// Decides what the local notifications remind of, and when the player is asked for them:
// - when the app is paused it schedules the energy full again, the next lottery open and the lottery closing
//   in 30 minutes (the last two once the lottery was played); at start and when the app comes back every
//   notification is cancelled, so they only ever fire while the game is away;
// - the starter pack has its moment at once when special offers are switched off in the shop's settings, or
//   the first time the energy is 0 while a running special offer whose id holds "starter" is on sale (the flag
//   is set on the pushes facade and on the shop together);
// - the first time the energy runs out after that moment the permission dialog "push-01" asks whether the
//   player wants reminders: its second answer switches them on, the first leaves them off.
#pragma once

#include "services/pushes/PushesFeature.h"

#include "core/time/TimeFeature.h"
#include "meta/dialogs/DialogsFeature.h"
#include "wallet/energy/EnergyFeature.h"
#include "shop/logic/ShopFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <vector>

namespace Pushes {

class GamePushesLogic : public framework::UpdateSystem {
public:
    static constexpr const char* PushDialogId = "push-01";

    // The reminders a pause schedules now (type and delay in seconds), in order.
    std::vector<std::pair<EnumPush, float>> PlannedPushes() const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;

private:
    bool StarterPackRunning() const;
    void SetStarterPackShown();
    void ListenToDialogAnswers();

    framework::Inject<PushesFeature> _pushes{this};
    framework::Inject<Energy::EnergyFeature> _energy{this};
    framework::Inject<Shop::Logic::ShopFeature> _shop{this};
    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<Time::TimeFeature> _time{this};
    std::vector<framework::Connection> _answers;
    int32_t _energyAmount = 0;
};

} // namespace Pushes
