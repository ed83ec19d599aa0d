// The machine's door after a teardown: once the last pipe has landed it opens ("Open"), stays open for the
// length of its "DoorOpen" clip and half a second more, closes ("Close") and announces RewardGained, on
// which the blueprint shows the new stage's reward and its task holders again.
#pragma once

#include "mini-games/alchemy/AlchemyInternalFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include "platform/core/Routine.h"

namespace Alchemy::Views {

class AlchemyMachineViewLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    platform::Routine OpenAndClose();

    framework::Inject<AlchemyInternalFeature> _alchemy{this};
    framework::Connection _onAllPipesDestroyed;
};

} // namespace Alchemy::Views
