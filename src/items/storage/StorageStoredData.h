// What the inventory keeps in the saved game: the stored items, the items in the event cells, the number of
// open cells and the number of cells that season passes granted.
#pragma once

#include "items/data/ItemData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Storage::Data {

struct StorageStoredData {
    std::vector<std::shared_ptr<Items::Data::ItemData>> items;
    std::vector<std::shared_ptr<Items::Data::ItemData>> bonusItems;
    int32_t openedCellsCount = 0;
    int32_t purchasedAdditionalCells = 0;

    template <class V> void Fields(V& v) {
        v("items", items);
        v("bonusItems", bonusItems);
        v("openedCellsCount", openedCellsCount);
        v("purchasedAdditionalCells", purchasedAdditionalCells);
    }
};

} // namespace Storage::Data
