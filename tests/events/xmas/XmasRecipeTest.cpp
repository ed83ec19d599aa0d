// The rules of one Christmas recipe: which ingredient a root takes and when it is complete.
#include "events/xmas/XmasRecipe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Items::Data::EnumItemType;
using Items::Data::ItemData;
using Items::Data::ItemTypeAndLevel;
using Xmas::Data::XmasRecipe;

const ItemTypeAndLevel R{EnumItemType::Sledge, 1};
const ItemTypeAndLevel A{EnumItemType::Toy, 1};
const ItemTypeAndLevel B{EnumItemType::Tree, 1};
const ItemTypeAndLevel C{EnumItemType::Flake, 1};

ItemData Item(ItemTypeAndLevel identity) {
    ItemData data;
    data.typeAndLevel = identity;
    return data;
}

TEST(XmasRecipe, TakesEachIngredientAsOftenAsNeededAndCompletesWithTheLast) {
    // The first entry is the root itself and the rest are its ingredients, so this root wants A
    // twice and B once.
    const XmasRecipe recipe({R, A, A, B}, {{EnumItemType::XSledge, 1}}, 60);
    ItemData root = Item(R);
    struct Step {
        ItemTypeAndLevel dropped;
        bool accepted;
        bool completeAfter;
    };
    const std::vector<Step> steps = {
        {C, false, false},                                      // not an ingredient
        {A, true, false},  {A, true, false}, {A, false, false}, // a third A is one too many
        {B, true, true},
    };
    for (const Step& step : steps) {
        const bool accepted = recipe.ValidateRecipe(root, Item(step.dropped));
        EXPECT_EQ(accepted, step.accepted) << step.dropped.ToString();
        // ValidateRecipe only judges the drop. The accepted item has to be recorded here, or the
        // third A would still find a free place.
        if (accepted)
            root.innerItemsForRecipe.push_back(step.dropped);
        // Asked after refused drops too: neither C nor the third A may complete the root.
        EXPECT_EQ(recipe.IsRecipeCompleted(root), step.completeAfter) << step.dropped.ToString();
    }
}

TEST(XmasRecipe, NeedsAtLeastOneIngredientAndAnsweredEmptyWithoutAny) {
    // The list holds the root alone, so nothing is missing from the start; that must not count as
    // completed.
    const XmasRecipe onlyRoot({R}, {A}, 0);
    EXPECT_FALSE(onlyRoot.IsRecipeCompleted(Item(R)));
    EXPECT_TRUE(onlyRoot.Ingredients().empty());
    // A recipe built without lists has no first entry to take as its root, so Root answers with a
    // default identity.
    const XmasRecipe none;
    EXPECT_EQ(none.Root(), ItemTypeAndLevel());
    EXPECT_TRUE(none.IsEmpty());
}

} // namespace
