// The astronomy's reports: "event_reward" for each ladder step collected and "quest_action" for each task
// handed in (the task's generator names it, what it asked for is its description).
#pragma once

#include "events/astronomy/AstronomyFeature.h"

#include "services/analytics/AnalyticsFeature.h"

#include "framework/Event.h"
#include "framework/Inject.h"
#include "framework/SingleBehaviour.h"

namespace platform {
class Scene;
}

namespace Astronomy {

// Adds the astronomy's reporter to the scene.
void BuildAstronomyAnalytics(platform::Scene& scene);

class AstronomyAnalyticsLogic : public framework::SingleBehaviour {
protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    framework::Inject<AstronomyFeature> _astronomy{this};
    framework::Inject<Analytics::AnalyticsFeature> _analytics{this};
    framework::Connection _onReward;
    framework::Connection _onTask;
};

} // namespace Astronomy
