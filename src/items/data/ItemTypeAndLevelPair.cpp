/*
 * Prints the identities in stored order, so equal pairs may print differently.
 */
#include "items/data/ItemTypeAndLevelPair.h"

#include <fmt/format.h>

namespace Items::Data {

std::string ItemTypeAndLevelPair::ToString() const {
    return fmt::format("{0}-{1}", item1.ToString(), item2.ToString());
}

} // namespace Items::Data
