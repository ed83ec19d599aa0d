// Texts over sequences of item identities.
#pragma once

#include "items/data/ItemTypeAndLevel.h"

#include <span>
#include <string>

namespace Items::EnumerableExtensions {

// The items' long names, as the board names them, joined with ", " in the sequence's order; no items give
// the empty text, and so does a game without a board (with a logged error).
std::string ItemsEnumerableLocalizeSting(std::span<const Data::ItemTypeAndLevel> items);

} // namespace Items::EnumerableExtensions
