// The astronomy event's story dialogs, each shown once: "astronomy-000-01" when the event starts during play,
// "a-06" once 12 tasks are done (it opens the upgrades), "a-07" after the first generator upgrade (once its
// pop-up is closed) and "a-08" when the reward ladder is exhausted.
#pragma once

#include "events/astronomy/AstronomyFeature.h"

#include "meta/dialogs/DialogsFeature.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include "platform/core/Routine.h"

#include <string>
#include <vector>

namespace Astronomy::Views {

class AstronomyDialogsLogic : public framework::SingleBehaviour {
public:
    static constexpr int32_t TasksForUpgradesDialog = 12;

    // Shows the dialog unless it was completed before.
    void TryShowDialog(const std::string& id);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    platform::Routine ShowAfterUpgradePopup();

    framework::Inject<Dialogs::DialogsFeature> _dialogs{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<AstronomyFeature> _astronomy{this};
    std::vector<framework::Connection> _connections;
};

} // namespace Astronomy::Views
