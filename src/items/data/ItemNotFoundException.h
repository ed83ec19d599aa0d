// The error of a lookup that did not find the item it was asked for: "Cant Find Item: " and the item.
// Thrown by the game's own lookups and logged by whoever catches it (the per-component guard by default).
#pragma once

#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"

#include <stdexcept>
#include <string>

namespace Common::Exceptions {

class ItemNotFoundException : public std::runtime_error {
public:
    // With the item's text form ("3-Apple").
    explicit ItemNotFoundException(Items::Data::ItemTypeAndLevel item);
    // With the type's member name.
    explicit ItemNotFoundException(Items::Data::EnumItemType type);
    // With the text id as given.
    explicit ItemNotFoundException(const std::string& itemId);
};

} // namespace Common::Exceptions
