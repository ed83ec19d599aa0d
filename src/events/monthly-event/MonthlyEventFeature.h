// The monthly event as the board sees it: the settings of the running event (none while no event runs)
// and whether a merge drops the event's item. The event's own logic starts and ends events; until it is in
// the game no event runs.
#pragma once

#include "events/monthly-event/MonthlyEventSettings.h"
#include "items/data/ItemTypeAndLevel.h"

#include "framework/SingleBehaviour.h"

#include <memory>

namespace MonthlyEvent {

class MonthlyEventFeature : public framework::SingleBehaviour {
public:
    // The running event's settings, or none.
    std::shared_ptr<const Settings::MonthlyEventSettings> currentEvent;

    bool ExistActiveEvent() const { return currentEvent != nullptr; }
    // False without a running event or for the event's own item type; otherwise one uniform draw per
    // chance entry whose level range holds the merged level, in order, true at the first draw within it.
    bool CanSpawnEventItem(Items::Data::ItemTypeAndLevel merged) const;
};

} // namespace MonthlyEvent
