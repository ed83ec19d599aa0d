// A finished special offer: its id and when it ended or was bought (UTC ticks; 0 for offers carried over
// from the older list of finished ids).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Shop::Data {

struct SpecialOfferCompleteData {
    SpecialOfferCompleteData() = default;
    SpecialOfferCompleteData(std::string offerId, int64_t ticks) : id(std::move(offerId)), completeTicks(ticks) {}

    std::string id;
    int64_t completeTicks = 0;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("completeTicks", completeTicks);
    }
};

} // namespace Shop::Data
