// How the shop asks an event board's own shop whether it may open there and whether its button carries a
// marker (implemented by the event's shop, found by injection). A board without an implementation keeps its
// shop closed.
#pragma once

#include "items/data/EnumField.h"

namespace Shop::Logic {

class IBoardShopGate {
public:
    // The shop window may open while the board is shown.
    virtual bool IsShopOpenOn(Items::Data::EnumField field) const = 0;
    // The board's shop button shows its red point (something free waits there).
    virtual bool HasMarkerOn(Items::Data::EnumField field) const = 0;

protected:
    ~IBoardShopGate() = default;
};

} // namespace Shop::Logic
