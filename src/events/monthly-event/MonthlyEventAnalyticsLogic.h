// The season pass's reports: "pass_get_reward" for each payout of the running event, "pass_get_exp" for the
// points of each event item used, "payed_pass_activation" when the pass is bought and "pass_level_up" for each
// new level, each with the event's id and its level.
#pragma once

#include "events/monthly-event/MonthlyEvent.h"
#include "events/monthly-event/MonthlyEventFeature.h"

#include "services/analytics/AnalyticsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

#include <vector>

namespace platform {
class Scene;
}

namespace MonthlyEvent {

// Adds the season pass's reporter to the scene.
void BuildMonthlyEventAnalytics(platform::Scene& scene);

class MonthlyEventAnalyticsLogic : public framework::SingleBehaviour {
public:
    // "item_" + the item for an item, "soft_", "hard_", "energy_", "experience_" + the count for a currency,
    // joined by "/".
    static std::string RewardText(const Rewards& rewards);

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    void Follow(const std::shared_ptr<Data::MonthlyEvent>& event);
    void Send(const char* name, platform::AnalyticsParameters parameters);

    framework::Inject<MonthlyEventFeature> _monthly{this};
    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    framework::Connection _onChanged;
    framework::Connection _onReward;
    std::vector<framework::Connection> _eventConnections;
};

} // namespace MonthlyEvent
