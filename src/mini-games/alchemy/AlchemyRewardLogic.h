// The alchemy's rewards. The daily special: drawn from the settings' pool while the event runs, when there is
// none and again at the first moment of the next UTC day (a game that never runs the event draws nothing, so
// its other draws stay as they were), and won at a crafted task's chance (a task that ended its stage never
// wins it): a won special goes into the main board's chest and a new one is drawn. The stage reward: paid
// into the main board's chest in the frame its stage ends, together with the stage's advance, so that a game
// stopped during the machine's teardown keeps it; the task holders hide for the teardown and come back once
// the machine's door has closed.
#pragma once

#include "mini-games/alchemy/AlchemyFeature.h"
#include "mini-games/alchemy/AlchemyInternalFeature.h"

#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"

namespace Alchemy::Logic {

class AlchemyRewardLogic : public framework::UpdateSystem {
public:
    void Draw();
    // Shows the task holders again.
    void OnShowRewards();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void OnTaskComplete(const Settings::AlchemyTaskSettings& task);
    void PayIntoChest(const std::vector<Items::Data::ItemTypeAndLevel>& items);
    void SetHoldersActive(bool active);

    framework::Inject<AlchemyInternalFeature> _alchemy{this};
    framework::Inject<AlchemyFeature> _event{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Connection _onStageCompleted;
    framework::Connection _onTaskComplete;
    framework::Connection _onRewardGained;
};

} // namespace Alchemy::Logic
