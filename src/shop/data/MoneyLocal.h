// An older wallet record that a previous build kept in the device store under "LocalMoney" as JSON. It is
// only read: when present at load it wins over the saved balances and is deleted.
#pragma once

#include <cstdint>
#include <string>

namespace Shop::Data {

struct MoneyLocal {
    static constexpr const char* Key = "LocalMoney";

    int32_t money = 0;
    int32_t emeralds = 0;

    // "Money: {0} Emeralds: {1}"
    std::string ToString() const {
        return "Money: " + std::to_string(money) + " Emeralds: " + std::to_string(emeralds);
    }

    template <class V> void Fields(V& v) {
        v("money", money);
        v("emeralds", emeralds);
    }
};

} // namespace Shop::Data
