// The outcome of the latest generator tap: which generator, the item it gave and, when it gave nothing,
// whether energy was short. The board publishes a new object per tap.
#pragma once

#include "items/data/ItemData.h"

#include <memory>

namespace Items::Refs {
class ItemRefs;
}

namespace Items::Data {

struct ItemGenerationResult {
    Refs::ItemRefs* generator = nullptr;
    std::shared_ptr<ItemData> item;
    bool success = false;
    // Spelled as other features read it.
    bool notEnoughtEnergy = false;
};

} // namespace Items::Data
