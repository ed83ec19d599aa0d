// The Christmas screen: the last tutorial step locks its back button until it is done, and a task in its list
// is paid only when its item is handed in from the Christmas board.
#include "events/xmas/XmasTasksListLogic.h"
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
        tutorial.currentStep = s.step;
        tutorial.OnStepSet.Invoke();
        EXPECT_EQ(back.IsEnabled(), s.backWorks) << static_cast<int>(s.step);
    }
    tutorial.OnStepComplete.Invoke(EnumTutorialStep::Xmas5CompleteQuest);
    EXPECT_TRUE(back.IsEnabled());
}

TEST_F(XmasTest, ATaskIsPaidOnlyWhenItsItemIsHandedIn) {
    StartXmas();
    Frames(3);
    Enter();
    CompleteDialog("xmas-02");
    ASSERT_EQ(ActiveIds(), std::vector<std::string>{"1"});
    auto& list = Get<Xmas::XmasTasksListLogic>();
    const Xmas::XmasTasksCaretaker::TaskPtr task = Tasks().ActiveTasks().front();
    // Task "1" asks for a snowflake pair; the board holds only single snowflakes.
    EXPECT_FALSE(list.TryCompleteTask(task));
    EXPECT_TRUE(Tasks().IsTaskActive("1"));
    EXPECT_EQ(Event().Stars(), 0);
    const auto flakes = ItemsOf(EnumField::Xmas, EnumItemType::Flake);
    ASSERT_FALSE(flakes.empty());
    Board().ReplaceItem(flakes.front(), {EnumItemType::Flake, 2});
    Frames(2);
    EXPECT_TRUE(list.TryCompleteTask(task));
    Frames(2);
    EXPECT_TRUE(Tasks().IsTaskComplete("1"));
    EXPECT_EQ(Event().Stars(), task->xPoints);
    for (Items::Refs::ItemRefs* item : ItemsOf(EnumField::Xmas, EnumItemType::Flake))
        EXPECT_NE(item->data->typeAndLevel.level, 2);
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
    const auto shown = [&] {
        return sledge->arrowWithIngredient && sledge->arrowWithIngredient->GetGameObject().ActiveSelf();
    };
    EXPECT_FALSE(shown()) << "no task asks for what the sledge makes";
    Tasks().AddTask("89");
    Frame();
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
