// The local record of one store product: whether it was bought, and the store's live product (price data) that its
// reader takes from the purchases facade (ValidateProduct) and that is never saved, so only the first two fields are
// listed. The price getters read what was taken; none taken yet: no price. Two records are equal when their bought
// flags, currency codes, prices (as invariant text), price texts and types are.
#pragma once

#include "shop/purchases/EnumProduct.h"

#include "platform/store/IStoreService.h"

#include <memory>
#include <string>

namespace Purchases {
class PurchasesFeature;
}

namespace Purchases::Data {

struct ProductLocalData {
    bool bought = false;
    EnumProduct type = EnumProduct::None;
    // The store's product; resolved lazily, never persisted.
    mutable std::shared_ptr<const platform::StoreProduct> product;

    // Not bought, None, no store product.
    static ProductLocalData Default() { return {}; }

    // Takes the store product of the record's type from the facade's store once the store has it.
    void ValidateProduct(const PurchasesFeature& purchases) const;
    std::string GetCurrencyCode() const;
    double GetLocalizedPrice() const;
    std::string GetLocalizedPriceString() const;
    // "[bought:{0}, currencyCode: {1}, localizedPrice: {2}, localizedPriceString: {3}, type: {4}]"
    std::string ToString() const;

    friend bool operator==(const ProductLocalData& a, const ProductLocalData& b);

    template <class V> void Fields(V& v) {
        v("bought", bought);
        v("type", type);
    }
};

} // namespace Purchases::Data
