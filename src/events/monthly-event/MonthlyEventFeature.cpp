#include "events/monthly-event/MonthlyEventFeature.h"

#include "common/RandomHelper.h"

namespace MonthlyEvent {

bool MonthlyEventFeature::CanSpawnEventItem(Items::Data::ItemTypeAndLevel merged) const {
    if (!currentEvent || merged.type == currentEvent->Item.type)
        return false;
    for (const Settings::ProbabilityCreateItem& chance : currentEvent->ProbabilityCreateItems)
        if (merged.level >= chance.StartLevel && merged.level <= chance.EndLevel &&
            Helpers::RandomHelper::Random() <= chance.Probability / 100.0f)
            return true;
    return false;
}

} // namespace MonthlyEvent
