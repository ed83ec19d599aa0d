// The upgrade progress of one astronomy generator type: the generator of the pack worked on (level 0 and
// None once every pack is done), the pieces handed in per resource, and the generator now in force. The
// packs themselves are looked up again from the settings after a load, so only these fields are saved.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <vector>

namespace Astronomy::Data {

// Pieces of one resource handed in towards the current pack.
struct AstronomyUpgradeProgressData {
    Items::Data::ItemTypeAndLevel item;
    uint16_t progress = 0;

    template <class V> void Fields(V& v) {
        v("item", item);
        v("progress", progress);
    }
};

struct AstronomyUpgradeData {
    Items::Data::ItemTypeAndLevel generatorGoal;
    std::vector<AstronomyUpgradeProgressData> progressList;
    bool isComplete = false;
    Items::Data::ItemTypeAndLevel current;

    template <class V> void Fields(V& v) {
        v("generatorGoal", generatorGoal);
        v("progressList", progressList);
        v("isComplete", isComplete);
        v("current", current);
    }
};

} // namespace Astronomy::Data
