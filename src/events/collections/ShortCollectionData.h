// The key of a collection: its item type on its board field.
#pragma once

#include "events/collections/CollectionData.h"

#include "items/data/EnumField.h"
#include "items/data/EnumItemType.h"

namespace Collections::Data {

struct ShortCollectionData {
    Items::Data::EnumItemType item = Items::Data::EnumItemType::None;
    Items::Data::EnumField field = Items::Data::EnumField::None;

    ShortCollectionData() = default;
    ShortCollectionData(Items::Data::EnumItemType item, Items::Data::EnumField field) : item(item), field(field) {}
    explicit ShortCollectionData(const CollectionData& data) : item(data.collectionType), field(data.field) {}

    bool operator==(const ShortCollectionData&) const = default;
};

} // namespace Collections::Data
