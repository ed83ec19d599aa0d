// The star reward ladder of whichever event was set up last (set-up happens when an event's board is shown,
// through RewardBarsLogic::Setup). Stars are a balance: a step is offered through the event's pending-reward
// window once every flying star has landed, the visible stars cover its cost and the player is on the event's
// board; collecting the window spends the step's stars, records it as paid and picks the next step, the
// first of the ladder whose id is above the last paid one. Steps are paid one at a time, each with its own
// window.
//
// A pending event reward that outlived a restart can be collected before any event is set up: it is then
// paid on the registered event whose board it came from, with the ladder that event was last set up or
// registered with; without a known ladder the next step is picked at that event's next set-up.
#pragma once

#include "events/game-events/EventRewardData.h"
#include "events/game-events/GameEventsFeature.h"
#include "events/game-events/IGameEvent.h"

#include "items/logic/ItemsFeature.h"
#include "resources/collectables/CollectablesFeature.h"
#include "resources/rewards/RewardsCoreLogic.h"
#include "resources/rewards/RewardsData.h"
#include "resources/rewards/RewardsFeature.h"
#include "views/EnumView.h"
#include "views/IViews.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/UpdateSystem.h"

#include <map>
#include <vector>

namespace GameEvents {

class GameEventsRewardsLogic : public framework::UpdateSystem {
public:
    using Ladder = std::vector<Data::EventRewardPtr>;

    // The pending-rewards screen the event's reward window is shown on.
    static constexpr ::Views::Data::EnumView RewardsView = ::Views::Data::EnumView::Rewards;

    GameEventsRewardsLogic();
    ~GameEventsRewardsLogic() override;

    // Makes the event the ladder's event, offers a step when one is due and picks the next step.
    void Setup(IGameEvent* gameEvent, const Ladder& totalRewards);
    // Remembers an event's ladder without setting it up, so that a reward collected before its set-up can
    // pick the next step.
    void RegisterLadder(IGameEvent* gameEvent, const Ladder& totalRewards);
    // Keeps the event's next step, or picks the first step above the last paid one; with none left, raises
    // the event's all-rewards-completed notification.
    void SetNextReward();
    // Offers the next step through the pending rewards when every condition holds; spends nothing.
    void GiveRewardIfEnoughStars();

    IGameEvent* GameEvent() const { return _gameEvent; }
    const Ladder& TotalRewards() const { return _totalRewards; }

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnUpdate() override {}

private:
    void Collected(Collectables::EnumCollectable collectable, int32_t amount);
    void OnRewardCollected(const Rewards::Data::RewardsData& data);
    void ViewsOnSetActive(::Views::Data::EnumView view, bool isActive);
    void SetNextReward(IGameEvent& gameEvent, const Ladder& ladder);
    IGameEvent* EventOfField(Items::Data::EnumField field) const;

    framework::Inject<Collectables::CollectablesFeature> _collectables{this};
    framework::Inject<Rewards::RewardsFeature> _rewards{this};
    framework::Inject<Rewards::RewardsCoreLogic> _rewardsCore{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Inject<::Views::IViews> _views{this};
    framework::Inject<GameEventsFeature> _gameEvents{this};
    IGameEvent* _gameEvent = nullptr;
    Ladder _totalRewards;
    std::map<IGameEvent*, Ladder> _ladders;
    framework::Connection _onCollected;
    framework::Connection _onRewardsCollected;
    framework::Connection _onSetActive;
};

} // namespace GameEvents
