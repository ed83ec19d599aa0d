// The local record of one store product: whether it was bought. The store's live price data also hangs on
// this record at run time but is never saved, so only these two fields are listed.
#pragma once

#include "shop/purchases/EnumProduct.h"

namespace Purchases::Data {

struct ProductLocalData {
    bool bought = false;
    EnumProduct type = EnumProduct::None;

    template <class V> void Fields(V& v) {
        v("bought", bought);
        v("type", type);
    }
};

} // namespace Purchases::Data
