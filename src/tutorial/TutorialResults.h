// The answers hint logics give the step engine while it checks whether a step may start: the items the hint
// will point at, the free cells the step needs, and the custom-code check. A handler that cannot satisfy the
// step clears the flag; a handler that does not concern the step leaves the record alone.
#pragma once

#include <vector>

namespace Items::Refs {
class CellRefs;
class ItemRefs;
} // namespace Items::Refs

namespace Tutorial::Data {

struct FindItemsResult {
    bool itemsFound = true;
    std::vector<Items::Refs::ItemRefs*> items;
};

struct FindFreeCellsResult {
    bool freeCellsFound = false;
    std::vector<Items::Refs::CellRefs*> freeCells;
};

struct CustomCodeConditionResult {
    bool success = false;
};

} // namespace Tutorial::Data
