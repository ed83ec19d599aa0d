// Draws the blueprint's daily special with the time to its next draw, and the current stage's reward (the
// grand prize picture for a stage that pays several items); after a teardown, once the door has closed,
// the reward of the stage just begun. Either picture opens the item's information when it shows one item.
#pragma once

#include "mini-games/alchemy/AlchemyInternalFeature.h"
#include "mini-games/alchemy/IAlchemyPayout.h"

#include "core/time/TimeFeature.h"
#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"
#include "items/logic/ItemsFeature.h"

namespace Alchemy::Views {

class AlchemyRewardViewLogic : public framework::UpdateSystem {
public:
    void OnRewardInfoButtonClicked(Items::Data::ItemTypeAndLevel reward);
    // The item the stage reward explains; None for a grand prize.
    Items::Data::ItemTypeAndLevel CurrentReward() const { return _currentReward; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    void DrawDaily();
    void DrawStageReward(const std::vector<Items::Data::ItemTypeAndLevel>& rewards);

    framework::Inject<AlchemyInternalFeature> _alchemy{this};
    framework::Inject<Time::TimeFeature> _time{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<IAlchemyPayout> _info{this};

    const Settings::AlchemyPartSettings* _nextStage = nullptr;
    Items::Data::ItemTypeAndLevel _currentReward;
    framework::Connection _onDailyChanged;
    framework::Connection _onStageChanged;
    framework::Connection _onRewardGained;
    framework::Connection _onLoaded;
};

} // namespace Alchemy::Views
