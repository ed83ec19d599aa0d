// One solitaire tile as generated: its four side ids (top, right, bottom, left of the unturned tile) and its
// starting number of quarter turns (0 to 3).
#pragma once

#include <cstdint>
#include <vector>

namespace Solitaire::Data {

struct SolitaireCell {
    std::vector<int32_t> cellIds;
    int32_t rotation = 0;

    template <class V> void Fields(V& v) {
        v("cellIds", cellIds);
        v("rotation", rotation);
    }
};

} // namespace Solitaire::Data
