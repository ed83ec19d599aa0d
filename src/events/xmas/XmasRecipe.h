// One Christmas recipe: a root item on the Christmas board takes its ingredients one at a time, then cooks
// for the recipe's time and turns into its results (the first on the root's cell). The rules are pure
// functions of the root's inner items, so the board's save keeps a recipe's progress on the item itself.
#pragma once

#include "items/data/ItemData.h"
#include "items/data/ItemTypeAndLevel.h"

#include <cstdint>
#include <vector>

namespace Xmas::Data {

struct XmasRecipe {
    // The root first, then the ingredients in authored order; one needed twice is listed twice.
    std::vector<Items::Data::ItemTypeAndLevel> ingredients;
    // What the root turns into, in order; the first takes the root's cell.
    std::vector<Items::Data::ItemTypeAndLevel> results;
    // Minutes.
    int32_t cookTime = 0;

    XmasRecipe() = default;
    XmasRecipe(std::vector<Items::Data::ItemTypeAndLevel> ingredients,
               std::vector<Items::Data::ItemTypeAndLevel> results, int32_t cookTime)
        : ingredients(std::move(ingredients)), results(std::move(results)), cookTime(cookTime) {}

    // The first of `ingredients`; the empty identity when there is none.
    Items::Data::ItemTypeAndLevel Root() const;
    // The ingredients after the root, in order (a new list per call, safe to keep).
    std::vector<Items::Data::ItemTypeAndLevel> Ingredients() const;
    // False when the item holds nothing while ingredients are needed; else whether x is held exactly as often
    // as the recipe needs it.
    bool IsItemsCountEquals(const Items::Data::ItemData& item, Items::Data::ItemTypeAndLevel x) const;
    // The dropped item is an ingredient the root does not yet hold as often as needed.
    bool ValidateRecipe(const Items::Data::ItemData& root, const Items::Data::ItemData& dropped) const;
    // At least one inner item, as many as the ingredients, each held as often as needed.
    bool IsRecipeCompleted(const Items::Data::ItemData& item) const;
    bool IsEmpty() const { return ingredients.empty() && results.empty() && cookTime == 0; }

    template <class V> void Fields(V& v) {
        v("ingredients", ingredients);
        v("results", results);
        v("cookTime", cookTime);
    }
};

struct XmasRecipesConfig {
    static constexpr const char* PackagedPath = "events/xmas/XmasRecipesConfig.json";

    std::vector<XmasRecipe> recipes;

    const std::vector<XmasRecipe>& Recipes() const { return recipes; }

    template <class V> void Fields(V& v) { v("recipes", recipes); }
};

} // namespace Xmas::Data
