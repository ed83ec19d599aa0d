/*
 * Answers the questions about a root's progress by comparing how often an item occurs in the
 * recipe and on the root. ValidateRecipe decides whether one more item fits, and IsRecipeCompleted
 * whether the root is full; both rest on IsItemsCountEquals.
 */
#include "events/xmas/XmasRecipe.h"

#include <algorithm>

namespace Xmas::Data {

using Items::Data::ItemData;
using Items::Data::ItemTypeAndLevel;

ItemTypeAndLevel XmasRecipe::Root() const {
    return ingredients.empty() ? ItemTypeAndLevel() : ingredients.front();
}

std::vector<ItemTypeAndLevel> XmasRecipe::Ingredients() const {
    // With an empty list, begin() + 1 would run past the end, so short lists are answered first.
    if (ingredients.size() < 2)
        return {};
    return {ingredients.begin() + 1, ingredients.end()};
}

bool XmasRecipe::IsItemsCountEquals(const ItemData& item, ItemTypeAndLevel x) const {
    const std::vector<ItemTypeAndLevel> needed = Ingredients();
    if (item.innerItemsForRecipe.empty() && !needed.empty())
        return false;
    return std::count(needed.begin(), needed.end(), x) ==
           std::count(item.innerItemsForRecipe.begin(), item.innerItemsForRecipe.end(), x);
}

bool XmasRecipe::ValidateRecipe(const ItemData& root, const ItemData& dropped) const {
    const std::vector<ItemTypeAndLevel> needed = Ingredients();
    if (std::find(needed.begin(), needed.end(), dropped.typeAndLevel) == needed.end())
        return false;
    // For needs A, A, B and a root holding one A, another A fits (2 against 1); with two held the
    // counts are equal and a third is refused.
    return !IsItemsCountEquals(root, dropped.typeAndLevel);
}

bool XmasRecipe::IsRecipeCompleted(const ItemData& item) const {
    // Both tests are needed: for needs A, A, B, held A, A matches in every held item but is one
    // short, while held A, B, B has the right size and the wrong counts.
    if (item.innerItemsForRecipe.empty() || item.innerItemsForRecipe.size() != Ingredients().size())
        return false;
    return std::all_of(item.innerItemsForRecipe.begin(), item.innerItemsForRecipe.end(),
                       [&](const ItemTypeAndLevel& inner) { return IsItemsCountEquals(item, inner); });
}

} // namespace Xmas::Data
