// A reward waiting in a board's reward chest, with the board whose chest holds it.
#pragma once

#include "items/data/EnumField.h"
#include "items/data/ItemTypeAndLevel.h"

namespace Items::Data {

struct ItemInChestData {
    ItemInChestData() = default;
    ItemInChestData(ItemTypeAndLevel item, EnumField field) : item(item), field(field) {}

    ItemTypeAndLevel item;
    EnumField field = EnumField::None;

    template <class V> void Fields(V& v) {
        v("item", item);
        v("field", field);
    }
};

} // namespace Items::Data
