/*
 * Drives a mortar through its whole cycle on a test board: ingredients are dropped in, the recipe
 * cooks against a clock the test moves by hand, and the result is collected by a tap or through
 * the badge. Two recipes share one ingredient, which lets the tests tell a partly filled mortar
 * from a cooking one. The state lives in the mortar's item data, and the views (bubble, badge,
 * progress and stage bars, animator) are checked against it after further frames. Later tests
 * cover discarding a recipe, quest and road marks, and the return of a view to its pool.
 */
#include "items/SpecialsTestSupport.h"

#include "items/logic/ItemSpawnEffects.h"
#include "items/logic/SelectionLogic.h"
#include "items/logic/SpecialItemsBuilder.h"
#include "items/mortar/IDungeonRoadsTaskItems.h"
#include "items/mortar/MortarLogic.h"
#include "items/mortar/MortarViewRefs.h"
#include "items/refs/CellRefs.h"
#include "items/refs/FieldLayersRefs.h"
#include "items/views/ItemAnimations.h"
#include "meta/quests/QuestsFeature.h"
#include "views/ViewsBuilder.h"

#include "framework/DefaultBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace specialstest;
using Audio::Data::EnumSound;
using Items::Settings::RecipeSettings;

// A tick is 100 nanoseconds, so ten million make one second.
constexpr int64_t TicksPerSecond = 10'000'000;
const ItemTypeAndLevel Apple1{EnumItemType::Apple, 1};
const ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};

// The result is no constructor argument here and has to be set afterwards; without that line the
// recipe would keep its default result.
RecipeSettings Recipe(std::vector<ItemTypeAndLevel> ingredients, ItemTypeAndLevel result, float seconds) {
    RecipeSettings recipe(std::move(ingredients), {}, seconds, 0, "jam");
    recipe.result = result;
    return recipe;
}

// The dungeon's roads, as the mortar asks about them.
class FakeDungeon : public framework::DefaultBehaviour, public Items::Mortar::IDungeonRoadsTaskItems {
public:
    // Matches type and level together: a wish for Apple 3 does not cover Apple 4.
    bool IsRoadTaskItem(const ItemTypeAndLevel& item) const override {
        return std::find(wanted.begin(), wanted.end(), item) != wanted.end();
    }
    std::vector<ItemTypeAndLevel> wanted;
};

class MortarLogicTest : public SpecialsTest {
protected:
    // Both recipes need two ingredients and contain Herb 1, so a lone herb leaves either possible
    // while a lone apple leaves only the first. They cook for 60 and 30 seconds, which the clock
    // steps in the tests build on. The mortar gives up to maxRecipes results, and the last one
    // replaces it.
    void StartMortar(int32_t maxRecipes = 3, bool withQuests = false, bool withDungeon = false) {
        ItemsSettings settings = SpecialSettings();
        settings.mortar.enabled = true;
        settings.mortar.maxRecipesCookedCount = maxRecipes;
        settings.mortar.recipes = {Recipe({Apple1, Herb1}, {EnumItemType::Apple, 4}, 60.0f),
                                   Recipe({Herb1, Herb1}, {EnumItemType::Herb, 4}, 30.0f)};
        StartWith(settings,
                  [withQuests, withDungeon](platform::Scene& scene) {
                      // Quests and dungeon enter the scene before the special items are built, so
                      // they are already there when the mortar's logic is created.
                      if (withQuests)
                          scene.CreateRoot("Quests")->AddComponent<Quests::QuestsFeature>();
                      if (withDungeon)
                          scene.CreateRoot("Dungeon")->AddComponent<FakeDungeon>();
                      Views::BuildViews(scene);
                      Items::BuildSpecialItems(scene);
                      // Taps select through the board's own selection.
                      scene.Find("Items")->AddComponent<Items::Logic::SelectionLogic>();
                  },
                  {.withPools = true});
    }

    Items::Mortar::MortarLogic& Logic() { return *engine.FindObjectOfType<Items::Mortar::MortarLogic>(true); }
    Items::Refs::CellRefs& Cell(Common::Vec2Int cell) { return *Items().GetCell(EnumField::Main, cell); }

    // Taps the cell: the board's selection selects it.
    void Tap(Common::Vec2Int cell) {
        engine.FindObjectOfType<Items::Logic::SelectionLogic>(true)->SelectCell(&Cell(cell));
        Frames(2);
    }

    // A mortar at (4, 3) that starts cooking the first recipe.
    std::shared_ptr<ItemData> CookingMortar() {
        // Uses the cells (2, 3), (3, 3) and (4, 3), which must be free. Both ingredients are
        // consumed, so only the mortar remains and the helper can run again after that mortar is
        // destroyed.
        auto mortar = Queue(EnumItemType::Mortar, 6, {4, 3});
        auto apple = Queue(EnumItemType::Apple, 1, {3, 3});
        auto herb = Queue(EnumItemType::Herb, 1, {2, 3});
        Frames(2);
        auto first = Drop(apple, mortar);
        Frames(2);
        EXPECT_TRUE(first->noNeedToReturn);
        // Zero start ticks mean that nothing is cooking, also when some ingredients are already
        // inside.
        EXPECT_EQ(mortar->startCookRecipeTicks, 0) << "one ingredient is still missing";
        Drop(herb, mortar);
        Frames(2);
        return mortar;
    }

    // Moves the clock relative to its present time, and a negative value moves it back.
    // Advance(61) adds 610,000,000 ticks. Just one frame runs afterwards, so a check that needs
    // longer, such as an animation, must run more.
    void Advance(double seconds) {
        engine.Manual()->SetUtcTicks(engine.Clock().UtcNowTicks() + static_cast<int64_t>(seconds * TicksPerSecond));
        Frame();
    }
};

TEST_F(MortarLogicTest, IngredientsStartTheRecipeAndTheResultLandsInTheNearestFreeCell) {
    StartMortar();
    auto mortar = CookingMortar();
    ASSERT_NE(mortar->cookingRecipe, nullptr);
    EXPECT_EQ(mortar->cookingRecipe->result, ItemTypeAndLevel(EnumItemType::Apple, 4));
    // The ingredients are kept in the order they were dropped: the apple first, then the herb.
    EXPECT_EQ(mortar->innerItemsForRecipe, (std::vector<ItemTypeAndLevel>{Apple1, Herb1}));
    EXPECT_EQ(Occupancy(), std::vector<std::string>{"4,3"}) << "the ingredients went into the mortar";
    EXPECT_NEAR(ViewAt({4, 3})->record->cookRecipeSecondsLeft, 60.0f, 0.5f);

    Tap({4, 3});
    EXPECT_EQ(Occupancy(), std::vector<std::string>{"4,3"}) << "nothing to collect while it cooks";
    // One second past the 60 of the recipe. Cooking ends by itself and clears the start ticks, but
    // the recipe stays in the mortar until it is collected.
    Advance(61);
    EXPECT_EQ(mortar->startCookRecipeTicks, 0);
    // Empties the list of sounds from the drops and the cooking, so the check at the end sees only
    // what the collecting tap played.
    TakeSounds();
    Tap({4, 3});
    // The cell (3, 3) is free too and just as near, since its apple went into the mortar; the test
    // expects (4, 2) to be chosen.
    EXPECT_EQ(Occupancy(), (std::vector<std::string>{"4,3", "4,2"})) << "a neighbour of the mortar";
    ASSERT_NE(ViewAt({4, 2}), nullptr);
    EXPECT_EQ(ViewAt({4, 2})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Apple, 4));
    EXPECT_EQ(mortar->recipesCookedCount, 1);
    EXPECT_TRUE(mortar->lastRecipeCooked);
    EXPECT_EQ(mortar->cookingRecipe, nullptr);
    EXPECT_TRUE(mortar->innerItemsForRecipe.empty());
    EXPECT_EQ(TakeSounds(), std::vector<EnumSound>{EnumSound::GetJam});
}

TEST_F(MortarLogicTest, AnItemNoRecipeUsesIsRefusedAndTheMortarIsUnchanged) {
    StartMortar();
    auto mortar = Queue(EnumItemType::Mortar, 6, {4, 3});
    // Apple 1 is an ingredient but Apple 2 is not, so the level has to count in the match.
    auto apple = Queue(EnumItemType::Apple, 2, {3, 3});
    Frames(2);
    auto result = Drop(apple, mortar);
    Frames(3);
    EXPECT_FALSE(result->noNeedToReturn);
    EXPECT_TRUE(mortar->innerItemsForRecipe.empty());
    EXPECT_NE(Items().ToRefs(apple.get()), nullptr) << "an ordinary refused drop: the apple stays on the board";
    EXPECT_EQ(Occupancy().size(), 2u);
}

TEST_F(MortarLogicTest, AnEmptyRecipeRecordFromASaveTakesIngredients) {
    StartMortar();
    auto mortar = Queue(EnumItemType::Mortar, 6, {4, 3});
    // The pointer is set but the record holds no ingredients or result. A non-null recipe alone
    // must therefore not be taken as a sign that the mortar is busy.
    mortar->cookingRecipe = std::make_shared<RecipeSettings>();
    auto herb = Queue(EnumItemType::Herb, 1, {3, 3});
    Frames(2);
    auto result = Drop(herb, mortar);
    Frames(2);
    EXPECT_TRUE(result->noNeedToReturn);
    EXPECT_EQ(mortar->innerItemsForRecipe, std::vector<ItemTypeAndLevel>{Herb1});
}

TEST_F(MortarLogicTest, AClockMovedBackNeverMakesTheMortarWaitLongerThanItsRecipe) {
    StartMortar();
    auto mortar = CookingMortar();
    Advance(20);
    EXPECT_NEAR(ViewAt({4, 3})->record->cookRecipeSecondsLeft, 40.0f, 0.5f);
    // The clock now stands 3580 seconds before the start of cooking. With the old start kept, the
    // wait would be 60 + 3580 = 3640 seconds; moving the start to the present gives 60 again.
    Advance(-3600);
    EXPECT_NEAR(ViewAt({4, 3})->record->cookRecipeSecondsLeft, 60.0f, 0.5f) << "the wait restarts from the present";
    // 59 of the restarted 60 seconds leave about one, and the two seconds after that finish the
    // recipe.
    Advance(59);
    EXPECT_GT(ViewAt({4, 3})->record->cookRecipeSecondsLeft, 0.0f);
    Advance(2);
    EXPECT_EQ(ViewAt({4, 3})->record->cookRecipeSecondsLeft, 0.0f);
    EXPECT_EQ(mortar->startCookRecipeTicks, 0);
}

TEST_F(MortarLogicTest, TheResultMayLandOnTheFirstCellAndTheLastRecipeReplacesTheMortar) {
    StartMortar(3);
    auto mortar = CookingMortar();
    // Fill every cell but (0, 0).
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            if (!(x == 0 && y == 0) && !(x == 4 && y == 3))
                Queue(EnumItemType::Herb, 5, {x, y});
    // The board has 5 x 4 = 20 cells: 18 herbs, the mortar and the free corner. The herbs are
    // level 5, which no recipe uses. The corner is the very first cell and the farthest from the
    // mortar, so the search must reach it and accept it as a real find.
    Frames(2);
    Advance(61);
    Tap({4, 3});
    ASSERT_NE(ViewAt({0, 0}), nullptr) << "the only free cell takes the result";
    EXPECT_EQ(ViewAt({0, 0})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Apple, 4));

    // Puts a finished recipe straight into the mortar. The start ticks are still zero from the
    // last collection, and a recipe with all its ingredients and zero start ticks counts as ready,
    // so no clock step is needed.
    auto ready = [&mortar] {
        mortar->innerItemsForRecipe = {Herb1, Herb1};
        mortar->cookingRecipe =
            std::make_shared<RecipeSettings>(Recipe({Herb1, Herb1}, {EnumItemType::Herb, 4}, 30.0f));
    };
    ready();
    Frame();
    Tap({4, 3});
    // The count keeps its 1 from the first collection and the recipe is not lost, so a later tap
    // can try again.
    EXPECT_EQ(mortar->recipesCookedCount, 1) << "a full board: the result waits";
    EXPECT_NE(mortar->cookingRecipe, nullptr);

    // With two of three recipes given, the next is the last. It needs no free cell because the
    // mortar gives up its own, which is why this tap succeeds on the same full board.
    mortar->recipesCookedCount = 2;
    Tap({4, 3});
    ASSERT_NE(ViewAt({4, 3}), nullptr);
    EXPECT_EQ(ViewAt({4, 3})->record->data->typeAndLevel, ItemTypeAndLevel(EnumItemType::Herb, 4))
        << "the last result takes the mortar's own cell";
    EXPECT_EQ(Occupancy().size(), 20u);
}

} // namespace

TEST_F(MortarLogicTest, TheBubbleOfACookingMortarShowsItsTimeAndAsksBeforeThrowingTheRecipeAway) {
    StartMortar(3);
    auto mortar = CookingMortar();
    Items::Mortar::DiscardRecipeViewRefs& question = *Logic().discardRecipeView;
    EXPECT_FALSE(Cell({4, 3}).recipeInfo) << "made only once the cooking mortar is selected";
    Advance(20);
    Tap({4, 3});
    ASSERT_TRUE(Cell({4, 3}).recipeInfo);
    Items::Mortar::CellRecipeInfoRefs& bubble = *Cell({4, 3}).recipeInfo;
    EXPECT_EQ(bubble.cell.Get(), &Cell({4, 3})) << "each cell has its own";
    ASSERT_TRUE(bubble.view->ActiveSelf());
    // Tapping an empty cell moves the selection away from the mortar, and no bubble is made for
    // that cell.
    Tap({0, 0});
    EXPECT_FALSE(bubble.view->ActiveSelf()) << "shown only while the mortar is selected";
    EXPECT_FALSE(Cell({0, 0}).recipeInfo) << "nothing cooks there";
    Tap({4, 3});
    ASSERT_TRUE(bubble.view->ActiveSelf());
    EXPECT_EQ(bubble.itemImage->sprite, Items().GetItemSprite(ItemTypeAndLevel(EnumItemType::Apple, 4), false));
    // 20 of the 60 seconds have passed. The value is read from the record so that the text is
    // compared with the very number it should show, not a rounded 40.
    const float left = ViewAt({4, 3})->record->cookRecipeSecondsLeft;
    EXPECT_GT(left, 39.0f);
    EXPECT_LE(left, 40.0f);
    EXPECT_EQ(bubble.timeLeftText->GetGameObject().GetComponent<platform::ui::Text>()->text,
              Common::TimeText::Format(left, false));

    bubble.completeBtn->onClick.Invoke();
    EXPECT_TRUE(Items().recipeCompleteBtnClicked) << "the board's skip pop-up opens for the mortar";
    // Clears the request by hand so that it does not stay pending during the discard steps below.
    Items().recipeCompleteBtnClicked = false;

    // The first click only opens the question and changes nothing in the mortar; the recipe goes
    // when the question's own button confirms it.
    bubble.discardBtn->onClick.Invoke();
    ASSERT_TRUE(question.view->ActiveSelf());
    question.cancelBtn->onClick.Invoke();
    EXPECT_FALSE(question.view->ActiveSelf());
    EXPECT_NE(mortar->cookingRecipe, nullptr) << "cancel keeps the recipe";

    bubble.discardBtn->onClick.Invoke();
    question.discardBtn->onClick.Invoke();
    EXPECT_FALSE(question.view->ActiveSelf());
    // Discarding clears the recipe, its ingredients and the start ticks together. Leaving any of
    // them would make the empty mortar look partly filled, ready or still cooking.
    EXPECT_EQ(mortar->cookingRecipe, nullptr);
    EXPECT_TRUE(mortar->innerItemsForRecipe.empty());
    EXPECT_EQ(mortar->startCookRecipeTicks, 0);
    EXPECT_FALSE(mortar->lastRecipeCooked);
    EXPECT_EQ(mortar->recipesCookedCount, 0) << "a discard is no collected recipe";
    // The bubble is checked only after another frame, whereas the question closes within the click
    // itself.
    Frame();
    EXPECT_FALSE(bubble.view->ActiveSelf()) << "nothing cooks any more";
}

TEST_F(MortarLogicTest, AThrowAwayAnsweredAfterTheMortarLeftTheBoardChangesNothing) {
    StartMortar(3);
    auto mortar = CookingMortar();
    Tap({4, 3});
    ASSERT_TRUE(Cell({4, 3}).recipeInfo);
    Items::Mortar::CellRecipeInfoRefs& bubble = *Cell({4, 3}).recipeInfo;
    Items::Mortar::DiscardRecipeViewRefs& question = *Logic().discardRecipeView;
    bubble.discardBtn->onClick.Invoke();
    ASSERT_TRUE(question.view->ActiveSelf());
    // The mortar goes while the question is still open, so the answer further down arrives for an
    // item that no longer exists on the board.
    Items().DestroyItem(ViewAt({4, 3}), 0.0f);
    Frames(2);
    EXPECT_FALSE(bubble.view->ActiveSelf()) << "the bubble goes with its mortar";
    // Another mortar takes the cell, and likely the pooled view too.
    auto next = CookingMortar();
    // The answer has to be tied to the mortar's identity. Looking up whatever now stands in the
    // cell would throw away the recipe of the new mortar.
    question.discardBtn->onClick.Invoke();
    EXPECT_FALSE(question.view->ActiveSelf());
    EXPECT_NE(next->cookingRecipe, nullptr) << "only the mortar asked about is emptied";
}

TEST_F(MortarLogicTest, TheProgressBarShowsTheShareOfTheSmallestRecipeStillPossible) {
    StartMortar(3);
    auto mortar = Queue(EnumItemType::Mortar, 6, {4, 3});
    auto apple = Queue(EnumItemType::Apple, 1, {3, 3});
    auto herb = Queue(EnumItemType::Herb, 1, {2, 3});
    Frames(2);
    // The reference is kept across the drops, as the same view serves the mortar throughout the
    // test.
    Items::Refs::ItemRefs& view = *ViewAt({4, 3});
    EXPECT_FALSE(view.recipeProgressObj->ActiveSelf()) << "no ingredients, no bar";
    Drop(herb, mortar);
    Frames(2);
    ASSERT_TRUE(view.recipeProgressObj->ActiveSelf());
    // A herb keeps both two-ingredient recipes possible: one of two.
    EXPECT_FLOAT_EQ(view.recipeProgressFillImage->fillAmount, 0.5f);
    // The herb went in first although the recipe lists the apple first, so ingredients may come in
    // either order. With both inside cooking starts at once, and the bar disappears instead of
    // showing a full share.
    Drop(apple, mortar);
    Frames(2);
    EXPECT_NE(mortar->startCookRecipeTicks, 0);
    EXPECT_FALSE(view.recipeProgressObj->ActiveSelf()) << "hidden while cooking";
}

TEST_F(MortarLogicTest, AReadyMortarShowsItsResultOnABadgeThatCollectsIt) {
    StartMortar(3);
    auto mortar = CookingMortar();
    Items::Refs::ItemRefs& view = *ViewAt({4, 3});
    // The badge object already exists while the mortar cooks and is merely inactive, so its
    // presence says nothing about readiness; its active state does.
    ASSERT_TRUE(view.recipeReady);
    EXPECT_FALSE(view.recipeReady->GetGameObject().ActiveSelf()) << "no badge while cooking";
    Advance(61);
    ASSERT_TRUE(view.recipeReady->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.recipeReady->itemImage->sprite,
              Items().GetItemSprite(ItemTypeAndLevel(EnumItemType::Apple, 4), false));
    // Collects through the badge's button, without selecting the mortar's cell. The outcome is
    // that of a tap: the count rises, the recipe is cleared and the result lands on the board.
    view.recipeReady->btn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(mortar->recipesCookedCount, 1);
    EXPECT_EQ(mortar->cookingRecipe, nullptr);
    EXPECT_FALSE(view.recipeReady->GetGameObject().ActiveSelf());
    EXPECT_EQ(Occupancy().size(), 2u) << "the mortar and its result";
}

// One row of the table below. At most one of the three colours is expected: a story quest gives
// green, otherwise a road gives yellow, otherwise a daily quest gives blue. The name becomes part
// of the test's name, so it must be unique and use only letters, digits and underscores.
struct MarkCase {
    const char* name;
    std::vector<bool> askedByDaily; // one quest in progress per entry, asking for the result
    bool askedByRoad;               // a road of the dungeon under way asks for the result
    bool green, yellow, blue;
};

class MortarMarksTest : public MortarLogicTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MortarMarksTest, AReadyBadgeIsMarkedForTheQuestsAndRoadsThatAskForItsResult) {
    const MarkCase& c = GetParam();
    StartMortar(3, true, true);
    auto& quests = *engine.FindObjectOfType<Quests::QuestsFeature>(true);
    auto& inProgress = quests.QuestStateToDatas[Quests::Data::EnumQuestState::InProgress];
    // A quest needs two entries under the same id: its settings, which tell what it asks for and
    // whether it is daily, and its place in the list of quests in progress. The ids run q0, q1 and
    // so on.
    for (size_t i = 0; i < c.askedByDaily.size(); ++i) {
        const std::string id = "q" + std::to_string(i);
        Quests::Settings::QuestSettings row;
        row.questId = id;
        row.body = {{EnumItemType::Apple, 4}};
        row.isDaily = c.askedByDaily[i];
        quests.QuestIdToSettings[id] = row;
        inProgress.push_back({id, Quests::Data::EnumQuestState::InProgress});
    }
    // The road's wish is another level of the result, or the result itself.
    engine.FindObjectOfType<FakeDungeon>(true)->wanted = {{EnumItemType::Apple, c.askedByRoad ? 4 : 3}};
    CookingMortar();
    Items::Refs::ItemRefs& view = *ViewAt({4, 3});
    // Reads the three objects afresh on each call, in the order green, yellow, blue, so the same
    // helper serves before, during and after the ready state.
    auto marks = [&] {
        return std::vector<bool>{view.readyGreenObj->ActiveSelf(), view.readyYellowObj->ActiveSelf(),
                                 view.readyBlueObj->ActiveSelf()};
    };
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false})) << "no mark while cooking";
    Advance(61);
    EXPECT_EQ(marks(), (std::vector<bool>{c.green, c.yellow, c.blue}));
    view.recipeReady->btn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false})) << "collected";
}

// The row "both" lists the daily quest before the story one and still expects green, so a search
// that stopped at the first matching quest would fail it.
INSTANTIATE_TEST_SUITE_P(Quests, MortarMarksTest,
                         ::testing::Values(MarkCase{"none", {}, false, false, false, false},
                                           MarkCase{"story", {false}, false, true, false, false},
                                           MarkCase{"daily", {true}, false, false, false, true},
                                           MarkCase{"both", {true, false}, false, true, false, false},
                                           MarkCase{"road", {}, true, false, true, false},
                                           MarkCase{"road_and_daily", {true}, true, false, true, false},
                                           MarkCase{"road_and_story", {false}, true, true, false, false}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(MortarLogicTest, TheStageBarUnderASelectedMortarShowsHowManyRecipesItHasGiven) {
    StartMortar(3);
    auto mortar = CookingMortar();
    Tap({4, 3});
    EXPECT_FALSE(Cell({4, 3}).recipesStages) << "not while it cooks";
    Advance(61);
    // This tap collects the first result. The next one selects the mortar again, now empty, and
    // that is when the stage bar is looked for.
    Tap({4, 3});
    ASSERT_EQ(mortar->recipesCookedCount, 1);
    Tap({4, 3});
    ASSERT_TRUE(Cell({4, 3}).recipesStages);
    Items::Mortar::CellRecipesStagesRefs& stages = *Cell({4, 3}).recipesStages;
    // One entry for each count a mortar can show: 0, 1 or 2 of three. There is no entry for a full
    // bar because the third recipe replaces the mortar. A count of 1 picks the second entry, 1/3.
    ASSERT_EQ(stages.fillAmountStages, (std::vector<float>{0.0f, 1.0f / 3.0f, 2.0f / 3.0f}));
    EXPECT_TRUE(stages.view->ActiveSelf()) << "between two recipes";
    EXPECT_FLOAT_EQ(stages.fillImage->fillAmount, 1.0f / 3.0f);
    Tap({0, 0});
    EXPECT_FALSE(stages.view->ActiveSelf()) << "only on the selected mortar";
    Tap({4, 3});
    ASSERT_TRUE(stages.view->ActiveSelf());
    // The mortar is still selected when it is destroyed, so the bar must also watch the item and
    // not just the selection.
    Items().DestroyItem(ViewAt({4, 3}), 0.0f);
    Frames(2);
    EXPECT_FALSE(stages.view->ActiveSelf()) << "hidden with the mortar";
}

TEST_F(MortarLogicTest, TheMortarCooksOnItsOwnAnimatorAndPuffsOnlyForARecipeAfterACollectedOne) {
    StartMortar();
    platform::GameObject& layer = *Items::Logic::ItemSpawnEffects::ItemLayers(Items(), EnumField::Main)->layers[0];
    // Counts the live effects by name among the children of the first item layer, leaving out
    // those already marked destroyed.
    const auto puffs = [&layer] {
        int count = 0;
        for (int i = 0; i < layer.ChildCount(); ++i)
            count += layer.Child(i)->Name() == "MortarEffect" && !layer.Child(i)->IsDestroyed();
        return count;
    };
    auto mortar = CookingMortar();
    ItemRefs* view = ViewAt({4, 3});
    ASSERT_NE(view, nullptr);
    platform::animation::Animator* animator = view->mortarAnimator.Get();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetGameObject().ActiveSelf()) << "the animated mortar stands in for the picture";
    EXPECT_FALSE(view->itemImage->GetGameObject().ActiveSelf());
    platform::GameObject* bowl = animator->GetGameObject().Find(Items::ItemAnimations::MortarBowlPath);
    ASSERT_NE(bowl, nullptr);
    // The bowl takes over the sprite of the hidden picture, so the animated mortar looks like its
    // level.
    EXPECT_EQ(bowl->GetComponent<platform::ui::Image>()->sprite, view->itemImage->sprite);
    EXPECT_TRUE(view->record->IsCooking());
    EXPECT_NE(animator->CurrentState(), "Cooking") << "the cooking starts a moment later";
    // The record already says it is cooking, while the animator needs these frames to reach the
    // state; checking sooner would see the earlier one.
    Frames(16);
    EXPECT_EQ(animator->CurrentState(), "Cooking");

    Advance(61);
    Frame();
    EXPECT_FALSE(view->record->IsCooking());
    EXPECT_EQ(animator->CurrentState(), "Done");
    EXPECT_EQ(puffs(), 0) << "no recipe was collected from it before";
    Frames(30);
    EXPECT_EQ(animator->CurrentState(), Items::ItemAnimations::MortarIdleState);

    // Collecting sets lastRecipeCooked, the condition for the puff. The first recipe finished
    // without it and so gave none.
    Tap({4, 3});
    ASSERT_TRUE(mortar->lastRecipeCooked);
    auto herb1 = Queue(EnumItemType::Herb, 1, {0, 0});
    auto herb2 = Queue(EnumItemType::Herb, 1, {1, 0});
    Frames(2);
    // Two herbs make the second recipe, which takes 30 seconds, so the step of 31 further down is
    // enough to finish it.
    Drop(herb1, mortar);
    Frames(2);
    Drop(herb2, mortar);
    Frames(2);
    ASSERT_NE(mortar->startCookRecipeTicks, 0);
    Frames(15);
    EXPECT_EQ(animator->CurrentState(), "Cooking");
    Advance(31);
    Frame();
    EXPECT_EQ(animator->CurrentState(), "Done");
    EXPECT_EQ(puffs(), 1) << "a recipe after a collected one";
    // At 60 frames a second this is 310 frames: the five seconds of the effect and ten frames to
    // spare.
    for (int i = 0; i < 5 * 60 + 10; ++i)
        Frame();
    EXPECT_EQ(puffs(), 0) << "gone after five seconds";
}

TEST_F(MortarLogicTest, AMortarsViewComesBackFromItsPoolWithThePlainPicture) {
    StartMortar();
    auto mortar = CookingMortar();
    ItemRefs* view = ViewAt({4, 3});
    ASSERT_TRUE(view && view->mortarAnimator);
    Frames(15);
    // The mortar is removed in the middle of cooking, when the animator is active and the picture
    // hidden. The view pointer stays usable afterwards because the view goes back to its pool.
    Items().DestroyItem(mortar, 0.0f);
    Frames(2);
    EXPECT_FALSE(view->mortarAnimator->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->record->IsCooking());
    Queue(EnumItemType::Apple, 1, {0, 0});
    Frames(2);
    // The checks below mean something only if this is the very view the mortar had. An apple shown
    // on it must find the picture active again, with the animator hidden and back in its idle
    // state.
    ASSERT_EQ(ViewAt({0, 0}), view) << "the pool hands the view out again";
    EXPECT_TRUE(view->itemImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->mortarAnimator->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->mortarAnimator->CurrentState(), Items::ItemAnimations::MortarIdleState);
}
