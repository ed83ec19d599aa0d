// One entry of the product catalogue: the product, its kind, its generic id (under which it is registered
// with the store), its ids in the Apple and Google stores, the list price in US dollars shown when the store
// gives no usable price, and the whole dollars a purchase adds to the payer statistics.
#pragma once

#include "shop/purchases/EnumProduct.h"
#include "shop/purchases/EnumProductType.h"

#include <cstdint>
#include <string>

namespace Purchases::Settings {

struct ProductSettings {
    Data::EnumProduct product = Data::EnumProduct::None;
    Data::EnumProductType type = Data::EnumProductType::Consumable;
    std::string key;
    std::string keyAppStore;
    std::string keyGooglePlay;
    float costUSD = 0.0f;
    int32_t costUsdRounded = 0;

    // "Product: {0}, Type: {1}, Key: {2}, KeyAppStore: {3}, KeyGooglePlay: {4}, Cost: {5}$, Cost Rounded: {6}$"
    std::string ToString() const;

    template <class V> void Fields(V& v) {
        v("product", product);
        v("type", type);
        v("key", key);
        v("keyAppStore", keyAppStore);
        v("keyGooglePlay", keyGooglePlay);
        v("costUSD", costUSD);
        v("costUsdRounded", costUsdRounded);
    }
};

} // namespace Purchases::Settings
