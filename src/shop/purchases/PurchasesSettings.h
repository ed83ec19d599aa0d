// The purchases' authored values, read from "data/shop/purchases.json": the products that get a local record
// once the store is up, and the whole catalogue registered with the store. Lookups take the first match in
// array order.
#pragma once

#include "shop/purchases/ProductSettings.h"

#include <string>
#include <vector>

namespace Purchases::Settings {

struct PurchasesSettings {
    std::vector<Data::EnumProduct> availableProducts;
    std::vector<ProductSettings> productsSettingsList;

    const ProductSettings* ByProduct(Data::EnumProduct product) const {
        for (const ProductSettings& entry : productsSettingsList)
            if (entry.product == product)
                return &entry;
        return nullptr;
    }
    const ProductSettings* ByKey(const std::string& key) const {
        for (const ProductSettings& entry : productsSettingsList)
            if (entry.key == key)
                return &entry;
        return nullptr;
    }

    template <class V> void Fields(V& v) {
        v("availableProducts", availableProducts);
        v("productsSettingsList", productsSettingsList);
    }
};

} // namespace Purchases::Settings
