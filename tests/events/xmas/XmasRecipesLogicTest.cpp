// Christmas recipes on the board: ingredients dropped on a root of the Christmas board go into it, the root
// cooks on the local clock and turns into its result; a restart in the middle loses nothing; a root elsewhere
// takes nothing.
#include "events/xmas/XmasTestSupport.h"

#include "items/data/MatchResult.h"
#include "items/logic/IBoardVetoes.h"
#include "items/refs/CellRefs.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace xmastest {
namespace {

class XmasRecipesTest : public XmasTest {
protected:
    Items::Refs::ItemRefs* Find(EnumField field, EnumItemType type) {
        const auto found = ItemsOf(field, type);
        return found.empty() ? nullptr : found.front();
    }
    // The player carries `dragged` onto `target`'s cell and lets go there; the frame judges the drop.
    std::shared_ptr<Items::Data::MatchResult> Drop(Items::Refs::ItemRefs* dragged, Items::Refs::ItemRefs* target) {
        const Items::Data::ItemData& onto = *target->record->data;
        const platform::Vector2 at = Board().GetCellPosition(onto.field, onto.position);
        for (const auto& node : dragged->toMove)
            if (platform::GameObject* object = node.Get())
                platform::ui::RectTransform::SetWorldPosition(*object, at);
        Board().draggingItem = nullptr;
        Board().PostDrop(dragged, Board().GetCell(onto.field, onto.position));
        Frame();
        return Board().matchResult;
    }
};

// Takes every drop of one item, as the inventory takes a drop over its button.
struct ClaimOf : Items::Logic::IDropClaim {
    explicit ClaimOf(Items::Refs::ItemRefs* item) : item(item) {}
    bool ClaimsDrop(Items::Refs::ItemRefs* released) override { return released == item; }
    Items::Refs::ItemRefs* item;
};

TEST_F(XmasRecipesTest, ARootCooksItsIngredientsIntoTheResultAcrossARestart) {
    StartXmas();
    Frames(3);
    Enter();
    Items::Refs::ItemRefs* sledge = Find(EnumField::Xmas, EnumItemType::Sledge);
    ASSERT_NE(sledge, nullptr);
    const Common::Vec2Int cell = sledge->record->data->position;
    // Asking whether the pair could merge, with or without a hint, is no drop and changes nothing.
    for (const bool isShakeCheck : {true, false})
        Board().ItemsCanBeMatched(isShakeCheck, Find(EnumField::Xmas, EnumItemType::Toy), sledge);
    Frame();
    EXPECT_TRUE(sledge->record->data->innerItemsForRecipe.empty());
    EXPECT_NE(Find(EnumField::Xmas, EnumItemType::Toy), nullptr);

    // A drop the inventory took is not the recipe's.
    {
        ClaimOf claim(Find(EnumField::Xmas, EnumItemType::Toy));
        const framework::Connection claimed = Board().AddDropClaimListener(claim);
        Drop(claim.item, sledge);
        EXPECT_TRUE(sledge->record->data->innerItemsForRecipe.empty());
        EXPECT_NE(Find(EnumField::Xmas, EnumItemType::Toy), nullptr);
    }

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
