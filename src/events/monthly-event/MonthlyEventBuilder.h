// Builds the monthly event on the game scene: its facade with the authored events, the save component, the
// logic that runs the calendar and pays the rewards, and the event's screens.
#pragma once

namespace platform {
class Scene;
}

namespace MonthlyEvent {

void BuildMonthlyEvent(platform::Scene& scene);

} // namespace MonthlyEvent
