/*
 * Works out the recipe hints by walking from the asked items back through the recipes that make
 * them. ActiveRecipes finds the direct recipes and adds the chain of each, which ChainOf builds by
 * repeated calls to ProducerOf. The returned pointers lead into config.recipes, so they hold only
 * while that list is neither changed nor destroyed.
 */
#include "events/xmas/XmasRecipeHints.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Xmas::RecipeHints {

using Data::XmasRecipe;
using Items::Data::ItemTypeAndLevel;

const XmasRecipe* ProducerOf(const Data::XmasRecipesConfig& config, const XmasRecipe& recipe) {
    const Items::Data::EnumItemType type = recipe.Root().type;
    if (type == Items::Data::EnumItemType::None)
        return nullptr;
    // Levels are ignored here, whereas ActiveRecipes compares type and level.
    for (const XmasRecipe& candidate : config.recipes)
        for (const ItemTypeAndLevel& result : candidate.results)
            if (result.type == type)
                return &candidate;
    return nullptr;
}

std::vector<const XmasRecipe*> ChainOf(const Data::XmasRecipesConfig& config, const XmasRecipe& recipe) {
    // Nearest producer first: if C's root is made by B and B's root by A, the chain of C is B, A.
    std::vector<const XmasRecipe*> chain;
    const XmasRecipe* producer = ProducerOf(config, recipe);
    for (int step = 0; step < MaxChainSteps; ++step) {
        if (!producer)
            return chain;
        // A repeated producer is not added again, but the walk goes on, so a circle is recognised
        // only by using up the steps. Two recipes making each other's roots give a list of two,
        // which is then discarded for an empty one.
        if (std::find(chain.begin(), chain.end(), producer) == chain.end())
            chain.push_back(producer);
        producer = ProducerOf(config, *producer);
    }
    platform::Log::Error("Stack overflow: the Christmas recipes make each other in a circle; no hints for the "
                         "recipes before the one making " +
                         recipe.Root().ToString());
    return {};
}

std::vector<const XmasRecipe*> ActiveRecipes(const Data::XmasRecipesConfig& config,
                                             const std::vector<ItemTypeAndLevel>& askedItems) {
    std::vector<const XmasRecipe*> active;
    const auto add = [&](const XmasRecipe* recipe) {
        // Two asked items can share a recipe or part of a chain; the first occurrence keeps its
        // place in the order.
        if (std::find(active.begin(), active.end(), recipe) == active.end())
            active.push_back(recipe);
    };
    for (const ItemTypeAndLevel& asked : askedItems)
        for (const XmasRecipe& recipe : config.recipes) {
            if (std::find(recipe.results.begin(), recipe.results.end(), asked) == recipe.results.end())
                continue;
            add(&recipe);
            for (const XmasRecipe* producer : ChainOf(config, recipe))
                add(producer);
        }
    return active;
}

std::vector<ItemTypeAndLevel> Missing(const XmasRecipe& recipe, const std::vector<ItemTypeAndLevel>& held) {
    std::vector<ItemTypeAndLevel> missing = recipe.Ingredients();
    // Each held item removes a single match: needs A, A, B with one A held leave A, B. Held items
    // that match nothing are passed over.
    for (const ItemTypeAndLevel& inner : held) {
        const auto found = std::find(missing.begin(), missing.end(), inner);
        if (found != missing.end())
            missing.erase(found);
    }
    return missing;
}

std::optional<float> Progress(const Data::XmasRecipesConfig& config, ItemTypeAndLevel root, size_t held) {
    if (held == 0)
        return std::nullopt;
    for (const XmasRecipe& recipe : config.recipes) {
        if (recipe.Root() != root)
            continue;
        const size_t needed = recipe.Ingredients().size();
        // A full root shows no bar: with three ingredients, one held gives 1/3, two give 2/3 and
        // three give none.
        if (needed == 0 || held >= needed)
            return std::nullopt;
        return static_cast<float>(held) / static_cast<float>(needed);
    }
    return std::nullopt;
}

} // namespace Xmas::RecipeHints
