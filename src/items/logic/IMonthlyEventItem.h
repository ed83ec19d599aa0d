// What the board and the item panel ask of the monthly event (implemented by MonthlyEventFeature, found by
// injection): the running event's own item, and whether a merge lets one spawn. Without the event on the
// scene there is no event item.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <optional>

namespace MonthlyEvent {

class IMonthlyEventItem {
public:
    // The running event's item; none while no event runs.
    virtual std::optional<Items::Data::ItemTypeAndLevel> ActiveEventItem() const = 0;
    // Whether the merge that made merged spawns the event's item beside it (a random draw).
    virtual bool CanSpawnEventItem(Items::Data::ItemTypeAndLevel merged) const = 0;

protected:
    ~IMonthlyEventItem() = default;
};

} // namespace MonthlyEvent
