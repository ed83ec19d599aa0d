// What the item panel's recipe page asks of the bakery event (implemented by BakeryFeature, found by
// injection): how many menus the player has bought and the goods each authored menu asks for. Without the
// bakery on the scene no menu is bought and none is authored.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <vector>

namespace Bakery {

// One authored menu: its level (as its name shows it) and the goods its orders ask for, in order.
struct BakeryMenuGoods {
    int32_t level = 0;
    std::vector<Items::Data::ItemTypeAndLevel> goods;
};

class IBakeryMenus {
public:
    // The number of bought menus; the current menu is MenuGoods()[BoughtMenus() - 1].
    virtual int32_t BoughtMenus() const = 0;
    // Every authored menu, in settings order.
    virtual std::vector<BakeryMenuGoods> MenuGoods() const = 0;

protected:
    ~IBakeryMenus() = default;
};

} // namespace Bakery
