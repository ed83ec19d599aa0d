// The Christmas screen: the last tutorial step locks its back button until it is done.
#include "events/xmas/XmasTestSupport.h"
#include "events/xmas/XmasTutorialLogic.h"

#include "items/refs/ArrowWithIngredientsRefs.h"
#include "items/refs/ItemRefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace xmastest {
namespace {

using Tutorial::Data::EnumTutorialStep;

// Drives the Christmas event through a running scene and checks what the tutorial and the board
// make visible. Each test starts the event and reads live objects afterwards; the two that look at
// the screen also run frames and enter it first. Changes are made through the game's own features,
// by raising a tutorial event or adding a task, and the effect is read back from the button or the
// item.
TEST_F(XmasTest, TheCompleteTaskStepLocksTheBackButtonUntilItIsDone) {
    StartXmas();
    Frames(3);
    Enter();
    platform::ui::Button& back = *Event().view->backBtn;
    auto& tutorial = Get<Tutorial::TutorialFeature>();
    struct Step {
        EnumTutorialStep step;
        bool backWorks;
    };
    for (const Step& s :
         std::vector<Step>{{EnumTutorialStep::Xmas4OpenQuests, true}, {EnumTutorialStep::Xmas5CompleteQuest, false}}) {
        // The step is stored before the event is raised, so a listener that reads currentStep sees
        // the new one. The unlocked step comes first, which shows the lock arrives with the
        // second.
        tutorial.currentStep = s.step;
        tutorial.OnStepSet.Invoke();
        EXPECT_EQ(back.IsEnabled(), s.backWorks) << static_cast<int>(s.step);
    }
    tutorial.OnStepComplete.Invoke(EnumTutorialStep::Xmas5CompleteQuest);
    EXPECT_TRUE(back.IsEnabled());
}

} // namespace
} // namespace xmastest

namespace xmastest {
namespace {

TEST_F(XmasTest, ASledgeOnTheBoardShowsWhatItMissesOnceATaskAsksForThePackedSledge) {
    StartXmas();
    Frames(3);
    Enter();
    const auto sledges = ItemsOf(EnumField::Xmas, EnumItemType::Sledge);
    ASSERT_FALSE(sledges.empty());
    Items::Refs::ItemRefs* sledge = sledges.front();
    // A missing arrow counts as not shown, so the check also works before one exists.
    const auto shown = [&] {
        return sledge->arrowWithIngredient && sledge->arrowWithIngredient->GetGameObject().ActiveSelf();
    };
    EXPECT_FALSE(shown()) << "no task asks for what the sledge makes";
    Tasks().AddTask("89");
    Frame();
    // Stops the test here on failure, because the loop below dereferences the arrow.
    ASSERT_TRUE(shown());
    size_t pictures = 0;
    for (const auto& image : sledge->arrowWithIngredient->ingredientsImages)
        pictures += image && image->GetGameObject().ActiveSelf();
    EXPECT_EQ(pictures, 2u) << "a toy and a fir";
}

TEST_F(XmasTest, TheBoardListsEachRootsRecipesForTheItemInfo) {
    StartXmas();
    const auto& recipes = Board().eventBoardsRecipes;
    const auto sledge = recipes.find(EnumItemType::Sledge);
    ASSERT_NE(sledge, recipes.end());
    ASSERT_EQ(sledge->second.size(), 1u);
    const auto& recipe = sledge->second.front();
    EXPECT_EQ(recipe.ingredients, (std::vector<ItemTypeAndLevel>{{EnumItemType::Toy, 1}, {EnumItemType::Tree, 1}}))
        << "what goes in after the root";
    EXPECT_EQ(recipe.results, (std::vector<ItemTypeAndLevel>{{EnumItemType::XSledge, 1}}));
    EXPECT_FLOAT_EQ(recipe.cookTimeInSeconds, 3600.0f);
    EXPECT_EQ(recipes.count(EnumItemType::Toy), 0u) << "an ingredient is no root";
}

} // namespace
} // namespace xmastest
