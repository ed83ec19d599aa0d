// The store's side of the purchases facade (implemented by PurchasesLogic, found by injection): starting the
// store, asking it to buy a product, the store's id and price texts of a product, and whether a granted
// purchase still waits for its save to reach the disk.
#pragma once

#include "shop/purchases/EnumProduct.h"

#include <string>

namespace Purchases {

class IPurchasesStore {
public:
    virtual void Init() = 0;
    virtual void BuyProduct(Data::EnumProduct type) = 0;
    virtual std::string GetProductCost(Data::EnumProduct type, bool asSymbol) const = 0;
    virtual std::string GetProductKeyCost(const std::string& storeKey) const = 0;
    virtual std::string ProductTypeToId(Data::EnumProduct type) const = 0;
    virtual bool HasGrantsAwaitingSave() const = 0;

protected:
    ~IPurchasesStore() = default;
};

} // namespace Purchases
