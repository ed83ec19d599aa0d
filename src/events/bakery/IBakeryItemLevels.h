// The levels of the bakery's appliances and dragons as the facade hands them on (implemented by the bakery's logic,
// found by injection).
#pragma once

#include "items/data/EnumItemType.h"

#include <cstdint>

namespace Bakery {

class IBakeryItemLevels {
public:
    // The appliance's current level; -1 when it has no level data.
    virtual int32_t GetEventItemLevel(Items::Data::EnumItemType type) const = 0;
    // The appliance's highest level.
    virtual int32_t GetEventItemMaxLevel(Items::Data::EnumItemType type) const = 0;
    // The level the bakery room drew last is the current one.
    virtual bool ValidateLevel(Items::Data::EnumItemType type) const = 0;

protected:
    ~IBakeryItemLevels() = default;
};

} // namespace Bakery
