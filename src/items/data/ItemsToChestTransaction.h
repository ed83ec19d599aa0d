// A batch of rewards sent to one board's reward chest: producers post it (ItemsFeature::PostChestBatch) and
// the chest logic takes it in. With an animation the rewards fly to the chest button from the given screen
// zones; the zones are not kept when the batch is written into a command.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/ItemInChestData.h"
#include "items/data/ItemTypeAndLevel.h"

#include "platform/core/Math.h"

#include <vector>

namespace Items::Data {

struct ItemsToChestTransaction {
    std::vector<ItemInChestData> items;
    EnumField field = EnumField::None;
    bool withAnimation = false;
    std::vector<platform::Rect> spawnZones;

    ItemsToChestTransaction() = default;
    // Animated, from the given zones.
    ItemsToChestTransaction(const std::vector<ItemTypeAndLevel>& identities, EnumField field,
                            std::vector<platform::Rect> spawnZones);
    ItemsToChestTransaction(const std::vector<ItemTypeAndLevel>& identities, EnumField field, platform::Rect spawnZone,
                            bool withAnimation);
    ItemsToChestTransaction(ItemTypeAndLevel identity, EnumField field, platform::Rect spawnZone, bool withAnimation);

    template <class V> void Fields(V& v) {
        v("items", items);
        v("field", field);
        v("withAnimation", withAnimation);
    }
};

} // namespace Items::Data
