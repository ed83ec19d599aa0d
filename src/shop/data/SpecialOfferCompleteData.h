// A finished special offer: its id and when it ended or was bought (UTC ticks; 0 for offers carried over
// from the older list of finished ids).
#pragma once

#include <cstdint>
#include <string>

namespace Shop::Data {

struct SpecialOfferCompleteData {
    std::string id;
    int64_t completeTicks = 0;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("completeTicks", completeTicks);
    }
};

} // namespace Shop::Data
