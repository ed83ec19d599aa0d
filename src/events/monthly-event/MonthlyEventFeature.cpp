#include "events/monthly-event/MonthlyEventFeature.h"

namespace MonthlyEvent {

bool MonthlyEventFeature::TryShowMonthlyEventLastChance() {
    return false;
}

bool MonthlyEventFeature::TryShowMonthlyEventStartDialogOnStart() {
    return false;
}

bool MonthlyEventFeature::TryShowMonthlyEventInfoOnStart() {
    return false;
}

bool MonthlyEventFeature::TryShowMonthlyEventDailyRewardOnStart() {
    return false;
}

void MonthlyEventFeature::CompleteStartCheck() {
    startCheckCompleted = true;
}

} // namespace MonthlyEvent
