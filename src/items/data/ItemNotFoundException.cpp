/*
 * Each constructor puts the same prefix before whatever key the lookup had: item, type or text id.
 */
#include "items/data/ItemNotFoundException.h"

#include "items/data/EnumText.h"

namespace Common::Exceptions {

ItemNotFoundException::ItemNotFoundException(Items::Data::ItemTypeAndLevel item)
    : std::runtime_error("Cant Find Item: " + item.ToString()) {}

// A type with no member name appears as its number.
ItemNotFoundException::ItemNotFoundException(Items::Data::EnumItemType type)
    : std::runtime_error("Cant Find Item: " + Items::Data::EnumText(type)) {}

ItemNotFoundException::ItemNotFoundException(const std::string& itemId)
    : std::runtime_error("Cant Find Item: " + itemId) {}

} // namespace Common::Exceptions
