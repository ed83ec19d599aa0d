// Texts over sequences of item identities.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

namespace Items::Logic {
class ItemsFeature;
}

#include <span>
#include <string>

namespace Items::EnumerableExtensions {

// The items' long names, as `board` names them, joined with ", " in the sequence's order; no items give
// the empty text, and so does no board (with a logged error).
std::string ItemsEnumerableLocalizeSting(const Logic::ItemsFeature* board,
                                         std::span<const Data::ItemTypeAndLevel> items);

} // namespace Items::EnumerableExtensions
