/*
 * Builds the printed form of an item identity, level before type.
 */
#include "items/data/ItemTypeAndLevel.h"

#include "items/data/EnumText.h"

#include <fmt/format.h>

namespace Items::Data {

std::string ItemTypeAndLevel::ToString() const {
    return fmt::format("{0}-{1}", level, EnumText(type));
}

} // namespace Items::Data
