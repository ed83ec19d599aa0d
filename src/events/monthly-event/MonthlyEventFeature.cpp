#include "events/monthly-event/MonthlyEventFeature.h"

namespace MonthlyEvent {

bool MonthlyEventFeature::TryShowMonthlyEventLastChance() {
    return TryShowMonthlyEventLastChanceCallback && TryShowMonthlyEventLastChanceCallback();
}

bool MonthlyEventFeature::TryShowMonthlyEventStartDialogOnStart() {
    return TryShowMonthlyEventStartDialogOnStartCallback && TryShowMonthlyEventStartDialogOnStartCallback();
}

bool MonthlyEventFeature::TryShowMonthlyEventInfoOnStart() {
    return TryShowMonthlyEventInfoOnStartCallback && TryShowMonthlyEventInfoOnStartCallback();
}

bool MonthlyEventFeature::TryShowMonthlyEventDailyRewardOnStart() {
    return TryShowMonthlyEventDailyRewardOnStartCallback && TryShowMonthlyEventDailyRewardOnStartCallback();
}

void MonthlyEventFeature::CompleteStartCheck() {
    startCheckCompleted = true;
}

} // namespace MonthlyEvent
