// Recipe hint arrows over the opened level-1 juices of the main board, in board order; any juice recipe
// fits any juice.
#pragma once

#include "items/logic/ArrowsOnItemsLogic.h"

namespace Items::Logic {

class ArrowsOnJuiceLogic : public ArrowsOnItemsLogic {
protected:
    Data::ItemTypeAndLevel ServedItem() const override { return {Data::EnumItemType::Juice, 1}; }
    bool Fits(const Settings::RecipeSettings&, const Data::BoardItem&) const override { return true; }
};

} // namespace Items::Logic
