// The store's settings, read from "data/shop/store.json": the key the store's receipts are signed with and
// the game checks them against (a setting, so that it never sits in the code), and the local store's price
// table (product key, price, ISO currency code).
#pragma once

#include <string>
#include <vector>

namespace Purchases::Settings {

struct LocalStorePriceSettings {
    std::string key;
    double price = 0;
    std::string currencyCode;

    template <class V> void Fields(V& v) {
        v("key", key);
        v("price", price);
        v("currencyCode", currencyCode);
    }
};

struct StoreSettings {
    std::string receiptKey;
    std::vector<LocalStorePriceSettings> prices;

    template <class V> void Fields(V& v) {
        v("receiptKey", receiptKey);
        v("prices", prices);
    }
};

} // namespace Purchases::Settings
