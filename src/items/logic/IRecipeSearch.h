// The mortar's recipe search as the facade hands it on (implemented by the mortar's logic, found by
// injection): the recipes of an item type still possible with the ingredients given.
#pragma once

#include "items/data/EnumItemType.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/settings/ItemsSettings.h"

#include <vector>

namespace Items::Logic {

class IRecipeSearch {
public:
    virtual std::vector<Settings::RecipeSettings>
    GetPossibleRecipes(Data::EnumItemType type, const std::vector<Data::ItemTypeAndLevel>& ingredients,
                       bool onlyIngredients) const = 0;

protected:
    ~IRecipeSearch() = default;
};

} // namespace Items::Logic
