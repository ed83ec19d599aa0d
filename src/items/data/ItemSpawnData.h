// A request to put one item on a board, the only way an item gets there: the item with its board and target
// cell, why it comes, the cell of the same board it flies in from (its own cell when it shows up in place)
// and how long it stays hidden.
#pragma once

#include "common/Vec2Int.h"
#include "items/data/EnumItemSpawnReason.h"
#include "items/data/ItemData.h"

#include <memory>
#include <utility>

namespace Items::Data {

struct ItemSpawnData {
    std::shared_ptr<ItemData> data;
    EnumItemSpawnReason spawnReason = EnumItemSpawnReason::None;
    Common::Vec2Int moveFromPosition;
    // Seconds before the item becomes visible.
    float showDelay = 0.0f;

    ItemSpawnData() = default;
    ItemSpawnData(std::shared_ptr<ItemData> data, EnumItemSpawnReason spawnReason, float showDelay)
        : data(std::move(data)), spawnReason(spawnReason), showDelay(showDelay) {
        if (this->data)
            moveFromPosition = this->data->position;
    }
    ItemSpawnData(std::shared_ptr<ItemData> data, EnumItemSpawnReason spawnReason, Common::Vec2Int moveFromPosition,
                  float showDelay)
        : data(std::move(data)), spawnReason(spawnReason), moveFromPosition(moveFromPosition), showDelay(showDelay) {}

    template <class V> void Fields(V& v) {
        v("data", data);
        v("spawnReason", spawnReason);
        v("moveFromPosition", moveFromPosition);
        v("showDelay", showDelay);
    }
};

} // namespace Items::Data
