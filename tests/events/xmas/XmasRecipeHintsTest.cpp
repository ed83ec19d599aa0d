// The Christmas recipe hints' rules: which recipes matter for the asked items (with the recipes making their
// roots, a circle of recipes stopped and logged), what a root still misses, and its progress bar.
#include "events/xmas/XmasRecipeHints.h"

#include "platform/json/PackagedSettings.h"
#include "platform/storage/PackagedData.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemTypeAndLevel;
using Xmas::Data::XmasRecipe;
using Xmas::Data::XmasRecipesConfig;

constexpr ItemTypeAndLevel R{EnumItemType::Sledge, 1};
constexpr ItemTypeAndLevel A{EnumItemType::Toy, 1};
constexpr ItemTypeAndLevel B{EnumItemType::Tree, 1};
constexpr ItemTypeAndLevel X{EnumItemType::XSledge, 1};
constexpr ItemTypeAndLevel Q{EnumItemType::Machine, 1};

std::vector<size_t> Indices(const XmasRecipesConfig& config, const std::vector<const XmasRecipe*>& recipes) {
    std::vector<size_t> indices;
    for (const XmasRecipe* recipe : recipes)
        indices.push_back(static_cast<size_t>(recipe - config.recipes.data()));
    return indices;
}

TEST(XmasRecipeHints, TheRecipesThatMatterAreThoseMakingAnAskedItemAndTheirProducers) {
    XmasRecipesConfig config;
    // 0: R + A + B makes X; 1: Q makes a sledge of another level (R's producer); 2: B makes a toy.
    config.recipes = {XmasRecipe({R, A, B}, {X}, 60), XmasRecipe({Q}, {{EnumItemType::Sledge, 2}}, 10),
                      XmasRecipe({B}, {A}, 5)};
    struct Case {
        std::vector<ItemTypeAndLevel> asked;
        std::vector<size_t> active;
    };
    const Case cases[] = {
        {{}, {}},
        {{B}, {}},     // nothing makes a tree
        {{X}, {0, 1}}, // X's recipe and the one making its root's type
        {{A}, {2}},    // the toy recipe's root (a tree) has no producer
        {{A, X, X}, {2, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Indices(config, Xmas::RecipeHints::ActiveRecipes(config, c.asked)), c.active) << c.asked.size();
}

TEST(XmasRecipeHints, ACircleOfRecipesIsStoppedAndGivesNoProducers) {
    XmasRecipesConfig config;
    // The sledge recipe makes sledges itself: its chain never ends.
    config.recipes = {XmasRecipe({R, A}, {R, X}, 60)};
    EXPECT_TRUE(Xmas::RecipeHints::ChainOf(config, config.recipes[0]).empty());
    EXPECT_EQ(Indices(config, Xmas::RecipeHints::ActiveRecipes(config, {X})), std::vector<size_t>{0})
        << "the recipe itself still counts";
}

TEST(XmasRecipeHints, ARootShowsWhatItMissesAndHowFullItIs) {
    XmasRecipesConfig config;
    config.recipes = {XmasRecipe({R, A, A, B}, {X}, 60)};
    struct Case {
        std::vector<ItemTypeAndLevel> held;
        std::vector<ItemTypeAndLevel> missing;
        std::optional<float> progress;
    };
    const Case cases[] = {
        {{}, {A, A, B}, std::nullopt},
        {{A}, {A, B}, 1.0f / 3},
        {{B, A}, {A}, 2.0f / 3},
        {{A, A, B}, {}, std::nullopt}, // full: cooking, no bar
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Xmas::RecipeHints::Missing(config.recipes[0], c.held), c.missing) << c.held.size();
        EXPECT_EQ(Xmas::RecipeHints::Progress(config, R, c.held.size()), c.progress) << c.held.size();
    }
    EXPECT_EQ(Xmas::RecipeHints::Progress(config, A, 1), std::nullopt) << "not a root";
}

TEST(XmasRecipeHints, TheShippedRecipesHaveNoCircle) {
    const XmasRecipesConfig config = platform::json::ReadPackagedSettings<XmasRecipesConfig>(
        platform::PackagedData(), XmasRecipesConfig::PackagedPath);
    ASSERT_FALSE(config.recipes.empty());
    for (const XmasRecipe& recipe : config.recipes) {
        int steps = 0;
        for (const XmasRecipe* step = Xmas::RecipeHints::ProducerOf(config, recipe); step && steps <= 100;
             step = Xmas::RecipeHints::ProducerOf(config, *step))
            ++steps;
        EXPECT_LE(steps, static_cast<int>(config.recipes.size()))
            << "the recipes before the one of " << recipe.Root().ToString() << " go round in a circle";
    }
}

} // namespace
