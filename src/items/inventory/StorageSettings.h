// The inventory's authored tuning: the cells a new game starts with, the coin price of each further cell,
// how long the window's scroll movements take and how many rows it keeps above and below the first free
// cell when it scrolls there. Packaged as data/items/StorageSettings.json.
#pragma once

#include "common/Vec2Int.h"

#include <cstdint>
#include <vector>

namespace platform {
class PackagedData;
}

namespace Storage::Settings {

struct StorageSettings {
    static constexpr const char* PackagedPath = "items/StorageSettings.json";

    int32_t openedCellsCountAtStart = 5;
    // By the number of opened cells at the time of purchase; past the end the last entry applies.
    std::vector<int32_t> cellsCosts{50};
    // Seconds.
    float newCellOpenedScrollTime = 0.3f;
    // Rows kept at the top (x) and at the bottom (y).
    Common::Vec2Int scrollOffsets{1, 1};

    // The price of the next cell when `openedCellsCount` cells are open; 0 with no prices at all.
    int32_t CellCost(int32_t openedCellsCount) const;

    // The packaged settings; a missing or unreadable file is logged and the start values stay.
    static StorageSettings FromPackage(const platform::PackagedData& package);

    template <class V> void Fields(V& v) {
        v("openedCellsCountAtStart", openedCellsCountAtStart);
        v("cellsCosts", cellsCosts);
        v("newCellOpenedScrollTime", newCellOpenedScrollTime);
        v("scrollOffsets", scrollOffsets);
    }
};

} // namespace Storage::Settings
