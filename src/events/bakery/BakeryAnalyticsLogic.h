// The event boards' visits and the bakery's ladder: "open_event_board" when an event board becomes the
// active one, "close_event_board" when an event board is left (or the game is paused on the bakery's board),
// with the visit's time, orders served and energy spent, and "event_reward" for each ladder step collected.
#pragma once

#include "events/bakery/BakeryFeature.h"

#include "services/analytics/AnalyticsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"
#include "framework/UpdateSystem.h"

namespace platform {
class Scene;
}

namespace Bakery {

// Adds the bakery's reporter to the scene.
void BuildBakeryAnalytics(platform::Scene& scene);

class BakeryAnalyticsLogic : public framework::SingleBehaviour {
public:
    // "3x" and the items' ids ("x" left out for one), as the ladder rewards are reported.
    static std::string RewardText(const Analytics::AnalyticsFeature& analytics,
                                  const GameEvents::Data::EventRewardData& reward);

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;

private:
    void SendOpen(Items::Data::EnumField current);
    void SendClose();

    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    framework::Inject<Items::Logic::ItemsFeature> _items{this};
    framework::Connection _onFieldOpen;
    framework::Connection _onFieldClose;
    framework::Connection _onReward;
};

// "quest_action" for the bakery's orders: each time the bakery replaces its list of orders whose state
// changed, one event per order in it.
class BakeryOrdersAnalyticsLogic : public framework::UpdateSystem {
protected:
    void OnUpdate() override;

private:
    framework::Inject<BakeryFeature> _bakery{this};
    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    BakeryFeature::TasksArray _changedBakeryQuests;
};

} // namespace Bakery
