/*
 * Checks how mortar recipes are picked from a list: which ones the items put in so far could still
 * become, which one is complete, and whether a mortar holds a recipe at all. Recipes are built by
 * hand in a fixed order and the picks are compared by name, since both lookups depend on the order
 * of the list and on the player's level.
 */
#include "items/mortar/MortarRecipes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemData;
using Items::Data::ItemTypeAndLevel;
using Items::Mortar::Recipe;

const ItemTypeAndLevel X{EnumItemType::Apple, 1};
const ItemTypeAndLevel Y{EnumItemType::Herb, 1};

// With the default level of 0 a recipe is open at each player level used here, so only recipes
// given a level are held back.
Recipe Make(std::string name, std::vector<ItemTypeAndLevel> ingredients, int32_t level = 0) {
    Recipe recipe(std::move(ingredients), {}, 30.0f, level, std::move(name));
    recipe.result = {EnumItemType::Herb, 3};
    return recipe;
}

std::vector<std::string> Names(const std::vector<const Recipe*>& recipes) {
    std::vector<std::string> names;
    for (const Recipe* recipe : recipes)
        names.push_back(recipe->name);
    return names;
}

TEST(MortarRecipes, PossibleRecipesKeepAuthoredOrderAndCountEachIngredientOnce) {
    const std::vector<Recipe> recipes = {Make("xy", {X, Y}), Make("x", {X}), Make("xx", {X, X}), Make("high", {X}, 5)};
    struct Case {
        std::vector<ItemTypeAndLevel> items;
        int32_t level;
        bool withoutIngredients;
        std::vector<std::string> expected;
    };
    // The items must fit into the recipe with their counts: {X, X} leaves only xx, as xy and x
    // hold a single X, while {Y, Y} fits none. With withoutIngredients set the same {Y, Y} finds
    // all but high, which needs level 5 whatever the items.
    const std::vector<Case> cases = {
        {{}, 1, false, {"xy", "x", "xx"}},
        {{X}, 1, false, {"xy", "x", "xx"}},
        {{X, X}, 1, false, {"xx"}},
        {{Y, X}, 1, false, {"xy"}},
        {{Y, Y}, 1, false, {}},
        {{X}, 5, false, {"xy", "x", "xx", "high"}},
        {{Y, Y}, 1, true, {"xy", "x", "xx"}},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(
            Names(Items::Mortar::PossibleRecipes(recipes, cases[i].items, cases[i].level, cases[i].withoutIngredients)),
            cases[i].expected)
            << "case " << i;
}

TEST(MortarRecipes, TheFirstCompletedRecipeWinsATie) {
    const std::vector<Recipe> recipes = {Make("x", {X}), Make("xy", {X, Y}), Make("yx", {Y, X})};
    const Recipe* ready = Items::Mortar::ReadyRecipe(recipes, {X}, 1);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->name, "x") << "a recipe that is part of a later one cooks as soon as its ingredients are in";
    const std::vector<Recipe> pair = {Make("xy", {X, Y}), Make("yx", {Y, X})};
    ASSERT_NE(Items::Mortar::ReadyRecipe(pair, {Y, X}, 1), nullptr);
    // Y went in first, as in yx, but the order of insertion does not matter and xy comes first in
    // the list.
    EXPECT_EQ(Items::Mortar::ReadyRecipe(pair, {Y, X}, 1)->name, "xy");
    EXPECT_EQ(Items::Mortar::ReadyRecipe(pair, {X}, 1), nullptr);
    EXPECT_EQ(Items::Mortar::ReadyRecipe({Make("x", {X}, 3)}, {X}, 2), nullptr) << "above the player's level";
}

TEST(MortarRecipes, AnEmptyRecipeRecordCountsAsNone) {
    ItemData mortar;
    EXPECT_FALSE(Items::Mortar::HasRecipe(mortar));
    mortar.cookingRecipe = std::make_shared<Recipe>();
    EXPECT_FALSE(Items::Mortar::HasRecipe(mortar)) << "a save may hold an empty record instead of none";
    mortar.cookingRecipe = std::make_shared<Recipe>(Make("x", {X}));
    EXPECT_TRUE(Items::Mortar::HasRecipe(mortar));
}

} // namespace
