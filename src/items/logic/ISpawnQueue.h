// The board's spawn queue and destruction queue as the facade hands them on (implemented by SpawnItemsLogic,
// found by injection): requests wait in the facade's `itemsToSpawn` until the next spawn pass, destructions
// until their delay has passed.
#pragma once

#include <memory>

namespace Items::Data {
struct ItemData;
struct ItemSpawnData;
} // namespace Items::Data

namespace Items::Refs {
class ItemRefs;
}

namespace Items::Logic {

class ISpawnQueue {
public:
    virtual void AddItemInSpawnOrder(std::shared_ptr<Data::ItemSpawnData> request) = 0;
    virtual void DestroyItem(Refs::ItemRefs* item, float delay) = 0;
    // The view of this very record; nothing when there is none.
    virtual void DestroyItemByData(const std::shared_ptr<Data::ItemData>& data, float delay) = 0;

protected:
    ~ISpawnQueue() = default;
};

} // namespace Items::Logic
