// A solitaire field: its tiles in reading order (four to a row, top row first) and the side ids that carry
// the items to find.
#pragma once

#include "mini-games/solitaire/SolitaireCell.h"

#include <cstdint>
#include <vector>

namespace Solitaire::Data {

struct SolitaireFieldData {
    std::vector<SolitaireCell> cells;
    std::vector<int32_t> actualCells;

    template <class V> void Fields(V& v) {
        v("cells", cells);
        v("actualCells", actualCells);
    }
};

} // namespace Solitaire::Data
