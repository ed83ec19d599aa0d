// Builds the monthly event's screens on the pop-ups canvas, the top panel on the board and the collect hint,
// and fills MonthlyEventViewRefs; their buttons go to MonthlyEventViewLogic.
#pragma once

namespace platform {
class Scene;
}

namespace MonthlyEvent {
class MonthlyEventFeature;
}

namespace MonthlyEvent::Views {

class MonthlyEventViewLogic;

void BuildMonthlyEventViews(platform::Scene& scene, MonthlyEventFeature& feature, MonthlyEventViewLogic& logic);

} // namespace MonthlyEvent::Views
