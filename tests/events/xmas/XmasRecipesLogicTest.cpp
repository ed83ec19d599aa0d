// Christmas recipes on the board: ingredients dropped on a root of the Christmas board go into it, the root
// cooks on the local clock and turns into its result; a restart in the middle loses nothing; a root elsewhere
// takes nothing.
#include "events/xmas/XmasTestSupport.h"

#include "items/data/MatchResult.h"

#include <gtest/gtest.h>

namespace xmastest {
namespace {

class XmasRecipesTest : public XmasTest {
protected:
    Items::Refs::ItemRefs* Find(EnumField field, EnumItemType type) {
        const auto found = ItemsOf(field, type);
        return found.empty() ? nullptr : found.front();
    }
    // The player drops `dragged` on `target`: the board's drop check with the carried item.
    std::shared_ptr<Items::Data::MatchResult> Drop(Items::Refs::ItemRefs* dragged, Items::Refs::ItemRefs* target) {
        Board().prevDraggingItem = dragged;
        auto result = std::make_shared<Items::Data::MatchResult>();
        result->item1 = dragged->record->data;
        result->item2 = target->record->data;
        Get<Xmas::XmasRecipesLogic>().MatchResultCheck(result);
        Frame();
        return result;
    }
};

TEST_F(XmasRecipesTest, ARootCooksItsIngredientsIntoTheResultAcrossARestart) {
    StartXmas();
    Frames(3);
    Enter();
    Items::Refs::ItemRefs* sledge = Find(EnumField::Xmas, EnumItemType::Sledge);
    ASSERT_NE(sledge, nullptr);
    const Common::Vec2Int cell = sledge->record->data->position;
    // A probe for possible merges changes nothing.
    auto probe = std::make_shared<Items::Data::MatchResult>();
    probe->isShakeCheck = true;
    probe->item1 = Find(EnumField::Xmas, EnumItemType::Toy)->record->data;
    probe->item2 = sledge->record->data;
    Board().prevDraggingItem = Find(EnumField::Xmas, EnumItemType::Toy);
    Get<Xmas::XmasRecipesLogic>().MatchResultCheck(probe);
    EXPECT_TRUE(sledge->record->data->innerItemsForRecipe.empty());

    EXPECT_TRUE(Drop(Find(EnumField::Xmas, EnumItemType::Toy), sledge)->noNeedToReturn);
    EXPECT_EQ(Find(EnumField::Xmas, EnumItemType::Toy), nullptr);
    EXPECT_EQ(sledge->record->data->innerItemsForRecipe.size(), 1u);
    Drop(Find(EnumField::Xmas, EnumItemType::Tree), sledge);
    EXPECT_EQ(sledge->record->data->cooldownTimeTotalInMinutes, 60.0f);
    EXPECT_EQ(Get<Xmas::XmasRecipesLogic>().CookingCount(), 1u);

    // Half-way through the game is closed; the cooking goes on from the saved start.
    RestartXmas(30 * 60);
    Enter();
    Frames(2);
    ASSERT_NE(Find(EnumField::Xmas, EnumItemType::Sledge), nullptr);
    EXPECT_EQ(Get<Xmas::XmasRecipesLogic>().CookingCount(), 1u);
    Advance(29 * 60);
    Frames(2);
    EXPECT_EQ(Find(EnumField::Xmas, EnumItemType::XSledge), nullptr);
    Advance(61);
    Frames(3);
    Items::Refs::ItemRefs* packed = Find(EnumField::Xmas, EnumItemType::XSledge);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->record->data->position, cell);
    EXPECT_EQ(Find(EnumField::Xmas, EnumItemType::Sledge), nullptr);
}

TEST_F(XmasRecipesTest, ARootOffTheChristmasBoardTakesNoIngredient) {
    StartXmas();
    Frames(3);
    Items::Refs::ItemRefs* sledge = Place(EnumItemType::Sledge, 1);
    Items::Refs::ItemRefs* toy = Place(EnumItemType::Toy, 1);
    ASSERT_TRUE(sledge && toy);
    const auto result = Drop(toy, sledge);
    EXPECT_FALSE(result->noNeedToReturn);
    EXPECT_TRUE(sledge->record->data->innerItemsForRecipe.empty());
    EXPECT_NE(Find(EnumField::Main, EnumItemType::Toy), nullptr);
}

} // namespace
} // namespace xmastest
