// What a seller of real-money products tells the purchases: which products it pays out, and whether it would
// pay one out in full if it were bought now. The purchases ask before the store charges the player, so a
// product nobody can pay out is never sold. A seller registers with PurchasesFeature::AddGrant when it wakes
// and removes itself when destroyed.
#pragma once

#include "shop/purchases/EnumProduct.h"

namespace Purchases {

class IProductGrant {
public:
    virtual ~IProductGrant() = default;
    // The seller pays this product out when it is bought, at least at times (a special offer while it runs).
    virtual bool GrantsProduct(Data::EnumProduct product) const = 0;
    // A purchase of the product completed now would be paid out in full.
    virtual bool CanGrantNow(Data::EnumProduct product) const = 0;
};

} // namespace Purchases
