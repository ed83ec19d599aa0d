/*
 * Prints the count in front of the text its identity prints.
 */
#include "items/data/ItemTypeAndLevelPack.h"

#include <fmt/format.h>

namespace Items::Data {

std::string ItemTypeAndLevelPack::ToString() const {
    return fmt::format("{0}*{1}", count, TypeAndLevel().ToString());
}

} // namespace Items::Data
