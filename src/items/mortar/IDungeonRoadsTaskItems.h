// What the mortar asks of the weekly dungeon (implemented by the dungeon's facade, found by injection):
// whether a road of the dungeon under way asks for an item as its price. A ready mortar whose result such
// a road wants marks its badge yellow.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

namespace Items::Mortar {

class IDungeonRoadsTaskItems {
public:
    virtual bool IsRoadTaskItem(const Data::ItemTypeAndLevel& item) const = 0;

protected:
    ~IDungeonRoadsTaskItems() = default;
};

} // namespace Items::Mortar
