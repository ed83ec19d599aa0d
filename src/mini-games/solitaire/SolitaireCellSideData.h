// One side of a solitaire tile on the board: its id, the item pictured on it and whether it is matched.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>

namespace Solitaire::Data {

struct SolitaireCellSideData {
    int32_t id = 0;
    Items::Data::ItemTypeAndLevel item;
    bool isComplete = false;
};

} // namespace Solitaire::Data
