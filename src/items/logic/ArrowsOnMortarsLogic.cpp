/*
 * Gives the shared arrow scheme its mortar rules, by which the fullest mortars pick a recipe first
 * and busy ones show nothing.
 */
#include "items/logic/ArrowsOnMortarsLogic.h"

#include "items/refs/ItemRefs.h"

#include <algorithm>

namespace Items::Logic {

std::vector<Refs::ItemRefs*> ArrowsOnMortarsLogic::Order(const ItemsFeature::ItemViews& items) const {
    std::vector<Refs::ItemRefs*> ordered = items;
    // Order runs before the caller skips views without data, so such a view has to count as
    // holding 0 here.
    auto inner = [](const Refs::ItemRefs* item) {
        return item->record->data ? item->record->data->innerItemsForRecipe.size() : 0;
    };
    // A stable sort keeps board order among equals: counts of 0, 2, 1, 2 become 2, 2, 1, 0 with
    // the two 2s in their old order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&inner](const Refs::ItemRefs* a, const Refs::ItemRefs* b) { return inner(a) > inner(b); });
    return ordered;
}

// An empty mortar passes the loop untouched and fits any recipe. The caller has already checked
// that data is set.
bool ArrowsOnMortarsLogic::Fits(const Settings::RecipeSettings& recipe, const Data::BoardItem& item) const {
    for (const Data::ItemTypeAndLevel& inner : item.data->innerItemsForRecipe)
        if (std::find(recipe.ingredients.begin(), recipe.ingredients.end(), inner) == recipe.ingredients.end())
            return false;
    return true;
}

bool ArrowsOnMortarsLogic::IsHidden(const Data::BoardItem& item) const {
    return ArrowsOnItemsLogic::IsHidden(item) || item.cookRecipeSecondsLeft > 0.0f ||
           (item.data->cookingRecipe && item.data->cookingRecipe->result.type != Data::EnumItemType::None);
}

} // namespace Items::Logic
