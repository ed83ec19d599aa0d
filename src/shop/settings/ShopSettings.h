// The shop's authored values that the wallet reads: the wallet of a new game and what a double-tapped coin or
// emerald item gives, one amount per item level (index level - 1). Read from "data/shop/shop.json".
#pragma once

#include <cstdint>
#include <vector>

namespace Shop::Settings {

struct ShopSettings {
    int32_t moneyAtStart = 0;
    int32_t emeraldsAtStart = 0;
    std::vector<int32_t> moneyForCoinsDoubleTapped;
    std::vector<int32_t> emeraldsForDoubleTapped;

    template <class V> void Fields(V& v) {
        v("moneyAtStart", moneyAtStart);
        v("emeraldsAtStart", emeraldsAtStart);
        v("moneyForCoinsDoubleTapped", moneyForCoinsDoubleTapped);
        v("emeraldsForDoubleTapped", emeraldsForDoubleTapped);
    }
};

} // namespace Shop::Settings
