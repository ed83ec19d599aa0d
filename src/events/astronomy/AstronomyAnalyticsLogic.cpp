/*
 * Listens to two events of the astronomy feature and turns them into analytics events. OnAwake
 * subscribes once both features are present, and OnDestroyed ends the subscriptions. Rewards are
 * put into text by the bakery's reporter, items by the analytics feature.
 */
#include "events/astronomy/AstronomyAnalyticsLogic.h"

#include "events/astronomy/AstronomyTaskData.h"
#include "events/bakery/BakeryAnalyticsLogic.h"
#include "events/game-events/EventRewardData.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Astronomy {

void BuildAstronomyAnalytics(platform::Scene& scene) {
    scene.CreateRoot("AstronomyAnalytics")->AddComponent<AstronomyAnalyticsLogic>();
}

void AstronomyAnalyticsLogic::OnAwake() {
    // Without either feature nothing is subscribed, which is why the handlers below use the
    // analytics without checking it.
    if (!_astronomy || !_analytics)
        return;
    _onReward = _astronomy->OnRewardGiven.Subscribe([this](const GameEvents::Data::EventRewardPtr& reward) {
        if (reward)
            _analytics->SendEvent("event_reward",
                                  {{"event", std::string("astronomy")},
                                   {"item_id", Bakery::BakeryAnalyticsLogic::RewardText(*_analytics, *reward)}},
                                  false);
    });
    _onTask = _astronomy->OnTaskStateSet.Subscribe([this](const AstronomyFeature::TaskPtr& task) {
        // The event also reports other state changes; the filter lets through just the change to
        // Complete.
        if (!task || task->state != Bakery::Data::EnumTaskState::Complete)
            return;
        // One text serves as both quest id and character id, since a task is named by its
        // generator.
        const std::string generator = _analytics->ItemsToString({task->generator});
        _analytics->SendEvent(
            "quest_action",
            {{"quest_id", generator},
             {"action", std::string("Complete")},
             {"character_id", generator},
             {"quest_type", std::string("task_astronomy")},
             {"reward_id", "stars:" + std::to_string(task->stars) + ",exp:" + std::to_string(task->experience) +
                               ",coins" + std::to_string(task->coins)},
             {"description", _analytics->ItemsToString({task->task})},
             {"quest_field", std::string("astronomy")}},
            false);
    });
}

void AstronomyAnalyticsLogic::OnDestroyed() {
    // Both handlers capture this object, so they must be disconnected before it goes.
    _onReward.Disconnect();
    _onTask.Disconnect();
}

} // namespace Astronomy
