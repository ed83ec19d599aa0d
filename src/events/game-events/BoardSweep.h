// What an event's sweep or hand-in takes off a board: the saved data of the items of a board's list (a
// GetRecords range) it picks, in the list's order, leaving out those already marked for destruction. The
// list is made before anything is destroyed (each destruction changes the board's lists at once), and the
// caller destroys by the data.
#pragma once

#include "items/logic/ItemsFeature.h"

#include <memory>
#include <vector>

namespace GameEvents {

template <class Pick>
std::vector<std::shared_ptr<Items::Data::ItemData>> ItemsToSweep(const Items::Logic::BoardRecords& records, Pick pick) {
    std::vector<std::shared_ptr<Items::Data::ItemData>> picked;
    for (const Items::Data::BoardItem& item : records)
        if (item.data && !item.needToDestroy && pick(*item.data))
            picked.push_back(item.data);
    return picked;
}

inline std::vector<std::shared_ptr<Items::Data::ItemData>> ItemsToSweep(const Items::Logic::BoardRecords& records) {
    return ItemsToSweep(records, [](const Items::Data::ItemData&) { return true; });
}

} // namespace GameEvents
