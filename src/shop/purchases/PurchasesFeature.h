// The purchases facade as far as other features listen to it: the notice after every purchase, with the
// product's kind and the store's product.
#pragma once

#include "shop/purchases/EnumProduct.h"
#include "shop/purchases/Product.h"

#include "framework/Event.h"
#include "framework/SingleBehaviour.h"

namespace Purchases {

class PurchasesFeature : public framework::SingleBehaviour {
public:
    // Raised after every purchase.
    framework::Event<Data::EnumProduct, const Data::Product&> OnProductBought;
};

} // namespace Purchases
