/*
 * Both recipe searches rest on one multiset test used in opposite directions: a recipe is possible
 * while it contains the items, and ready once the items contain it. Nothing here keeps state; the
 * pointers returned lead into the caller's recipe vector, so they hold only while that vector is
 * alive and unchanged.
 */
#include "items/mortar/MortarRecipes.h"

#include "items/data/EnumItemType.h"

namespace Items::Mortar {

bool ContainsAsMultiset(const std::vector<Data::ItemTypeAndLevel>& whole,
                        const std::vector<Data::ItemTypeAndLevel>& part) {
    // One mark per element of whole, so a copy answers for a single wanted item: two equal items
    // in part against one in whole give false.
    std::vector<bool> taken(whole.size(), false);
    for (const Data::ItemTypeAndLevel& wanted : part) {
        bool found = false;
        for (size_t i = 0; i < whole.size() && !found; ++i)
            if (!taken[i] && whole[i] == wanted)
                taken[i] = found = true;
        if (!found)
            return false;
    }
    return true;
}

std::vector<const Recipe*> PossibleRecipes(const std::vector<Recipe>& source,
                                           const std::vector<Data::ItemTypeAndLevel>& items, int32_t playerLevel,
                                           bool withoutIngredients) {
    std::vector<const Recipe*> possible;
    for (const Recipe& recipe : source)
        if (recipe.requiredPlayerLevel <= playerLevel &&
            (withoutIngredients || ContainsAsMultiset(recipe.ingredients, items)))
            possible.push_back(&recipe);
    return possible;
}

const Recipe* ReadyRecipe(const std::vector<Recipe>& recipes, const std::vector<Data::ItemTypeAndLevel>& items,
                          int32_t playerLevel) {
    // Surplus items do not prevent a match, so list order decides when several recipes are
    // complete.
    for (const Recipe& recipe : recipes)
        if (recipe.requiredPlayerLevel <= playerLevel && ContainsAsMultiset(items, recipe.ingredients))
            return &recipe;
    return nullptr;
}

bool HasRecipe(const Data::ItemData& item) {
    return item.cookingRecipe && item.cookingRecipe->result.type != Data::EnumItemType::None;
}

} // namespace Items::Mortar
