// What the merge board keeps in the saved game: the items of the main board and of the running events'
// boards, what the player has discovered per item type, and the rewards waiting in the chests (oldest
// first). The item and discovery records are the live board's own, shared with it.
#pragma once

#include "items/data/ItemData.h"
#include "items/data/ItemInChestData.h"
#include "items/data/ItemMetaData.h"

#include <memory>
#include <vector>

namespace Items::Data {

struct ItemsStoredData {
    std::vector<std::shared_ptr<ItemData>> items;
    std::vector<std::shared_ptr<ItemMetaData>> itemsMetaDatas;
    std::vector<ItemInChestData> itemsInChests;

    template <class V> void Fields(V& v) {
        v("items", items);
        v("itemsMetaDatas", itemsMetaDatas);
        v("itemsInChests", itemsInChests);
    }
};

} // namespace Items::Data
