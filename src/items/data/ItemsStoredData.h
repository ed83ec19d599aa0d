// What the merge board keeps in the saved game: the items of the main board and of the running events'
// boards, what the player has discovered per item type, and the rewards waiting in the chests (oldest
// first). The item and discovery records are the live board's own, shared with it. The id of the last server
// gift put into a chest is saved with the chests, so a gift is never put there twice.
#pragma once

#include "items/data/ItemData.h"
#include "items/data/ItemInChestData.h"
#include "items/data/ItemMetaData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Items::Data {

struct ItemsStoredData {
    std::vector<std::shared_ptr<ItemData>> items;
    std::vector<std::shared_ptr<ItemMetaData>> itemsMetaDatas;
    std::vector<ItemInChestData> itemsInChests;
    int32_t boxGiftsApplied = 0;

    template <class V> void Fields(V& v) {
        v("items", items);
        v("itemsMetaDatas", itemsMetaDatas);
        v("itemsInChests", itemsInChests);
        v("boxGiftsApplied", boxGiftsApplied);
    }
};

} // namespace Items::Data
