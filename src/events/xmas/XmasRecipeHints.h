// What the Christmas board's recipe hints show, as pure rules: which recipes matter for the tasks on offer
// (those making an asked item, with the recipes that make their roots, back along the chain), what a root
// still misses, and how full a partly filled root is.
#pragma once

#include "events/xmas/XmasRecipe.h"

#include "items/data/ItemTypeAndLevel.h"

#include <optional>
#include <vector>

namespace Xmas::RecipeHints {

// Steps along a chain of producers before it is taken as a cycle.
inline constexpr int MaxChainSteps = 1000;

// The first recipe (in table order) with a result of the type of `recipe`'s root, whatever its level; none
// when no recipe makes it.
const Data::XmasRecipe* ProducerOf(const Data::XmasRecipesConfig& config, const Data::XmasRecipe& recipe);

// The producers of `recipe`, step by step back along the chain. A chain longer than MaxChainSteps (the
// recipes make each other in a circle) is logged and gives none.
std::vector<const Data::XmasRecipe*> ChainOf(const Data::XmasRecipesConfig& config, const Data::XmasRecipe& recipe);

// For every asked item in order and every recipe in order: a recipe with that item among its results, then
// its chain; each recipe once.
std::vector<const Data::XmasRecipe*> ActiveRecipes(const Data::XmasRecipesConfig& config,
                                                   const std::vector<Items::Data::ItemTypeAndLevel>& askedItems);

// The recipe's ingredients (after the root) less what the root holds, one for one, in the recipe's order.
std::vector<Items::Data::ItemTypeAndLevel> Missing(const Data::XmasRecipe& recipe,
                                                   const std::vector<Items::Data::ItemTypeAndLevel>& held);

// The fill of a root's progress bar: held / ingredients of the first recipe with that root, while the root
// holds some but not all; none otherwise.
std::optional<float> Progress(const Data::XmasRecipesConfig& config, Items::Data::ItemTypeAndLevel root, size_t held);

} // namespace Xmas::RecipeHints
