// The recipe rules of cooking items, kept apart from the board so they can be asked without a scene: which
// recipes are still possible with some ingredients, which recipe the ingredients complete, and whether an
// item holds a recipe at all (a record read back from a save may hold an empty recipe instead of none).
#pragma once

#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"
#include "items/settings/RecipeSettings.h"

#include <cstdint>
#include <vector>

namespace Items::Mortar {

using Recipe = Settings::RecipeSettings;

// True when every item of `part` finds its own copy in `whole` (an empty part is in every whole).
bool ContainsAsMultiset(const std::vector<Data::ItemTypeAndLevel>& whole,
                        const std::vector<Data::ItemTypeAndLevel>& part);

// The recipes of `source`, in their order, open at playerLevel and, unless withoutIngredients, whose
// ingredients still hold `items`.
std::vector<const Recipe*> PossibleRecipes(const std::vector<Recipe>& source,
                                           const std::vector<Data::ItemTypeAndLevel>& items, int32_t playerLevel,
                                           bool withoutIngredients);

// The first recipe, in order, open at playerLevel, whose ingredients are all among `items`; none otherwise.
const Recipe* ReadyRecipe(const std::vector<Recipe>& recipes, const std::vector<Data::ItemTypeAndLevel>& items,
                          int32_t playerLevel);

// The item holds a recipe: present and with a result.
bool HasRecipe(const Data::ItemData& item);

} // namespace Items::Mortar
