// The inventory hints (a full board starts the drag to the inventory, an item in it starts the tap on its
// button) and the mortar hint (the drag hint's start conditions, its end on every drop and for good, the
// pop-up of missing ingredients, and settings without a mortar recipe).
#include "tutorial/TutorialTestSupport.h"

#include "items/data/ItemSpawnData.h"
#include "items/data/MatchResult.h"
#include "items/inventory/StorageFeature.h"
#include "items/inventory/views/OpenStorageBtnRefs.h"
#include "items/settings/RecipeSettings.h"
#include "meta/quests/QuestSettings.h"
#include "resources/experience/ExperienceFeature.h"
#include "tutorial/MortarTutorialLogic.h"
#include "views/View.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

#include <string>

namespace tutorialtest {
namespace {

using Items::Data::EnumField;
using Views::Data::EnumView;

class FeatureHints : public TutorialTest {
public:
    // Dereferences the lookup without a check, so the scene must already hold the feature; the
    // tests here call Start before they use it.
    Storage::StorageFeature& Storage() const { return *engine.FindObjectOfType<Storage::StorageFeature>(true); }
    Experience::ExperienceFeature& Experience() const {
        return *engine.FindObjectOfType<Experience::ExperienceFeature>(true);
    }
    // Every cell of the main board filled, the first cell with `first`, the rest with `rest`.
    void FillBoard(Placed first, ItemTypeAndLevel rest, EnumItemAccessState restState) {
        // Seven columns by nine rows, so 63 items, added column by column: (0, 0), (0, 1) and so
        // on up to (6, 8). With `first` at (0, 0) its item is therefore also the first one added.
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 9; ++y) {
                // The cell alone picks out the special item. A `first.cell` outside the 7 by 9
                // board would match nothing, and the board would be filled with `rest` throughout.
                const bool isFirst = x == first.cell.x && y == first.cell.y;
                auto data = std::make_shared<Items::Data::ItemData>(
                    isFirst ? ItemTypeAndLevel(first.type, first.level) : rest, EnumField::Main, Common::Vec2Int{x, y},
                    isFirst ? first.state : restState);
                Items().AddItemInSpawnOrder(
                    std::make_shared<Items::Data::ItemSpawnData>(data, EnumItemSpawnReason::Generator, 0.0f));
            }
        // The frames run inside the helper, so a caller gets back a scene that has already ticked
        // with the full board.
        Frames(3);
    }
};

// --- the inventory ---

struct StorageCase {
    // The defaults describe a board on which the hint could start, with `starts` left false. A
    // case that expects no start names just the condition it breaks; the one that expects a start
    // has to spell out the fields up to the last.
    const char* name;
    bool full = true;
    bool unlocked = true;
    EnumItemAccessState restState = EnumItemAccessState::Opened;
    EnumTutorialStep running = EnumTutorialStep::None;
    bool complete = false;
    bool starts = false;
};

class DragToStorageStart : public FeatureHints, public ::testing::WithParamInterface<StorageCase> {};

TEST_P(DragToStorageStart, StartsWhenTheMainBoardFillsUpWithAStorableItemWhileNothingRuns) {
    const StorageCase& c = GetParam();
    Restored restored;
    // Completed steps go in through the restored state, which Start takes as an argument, so they
    // have to be set before that call.
    if (c.complete)
        restored.completeSteps = {EnumTutorialStep::DragToStorage};
    Start({}, TutorialSettings{}, restored);
    // The flag lives on the feature in the scene, so it can be set after Start at the earliest,
    // and it is set before the board fills up.
    Storage().isUnlocked = c.unlocked;
    // The other step is set before the board is filled, so it is already running at the moment the
    // hint's own conditions come true.
    if (c.running != EnumTutorialStep::None)
        Tutorial().SetStep(c.running, EnumTutorialStepType::Dialog);
    if (c.full) {
        // A generator that still holds items comes first in the board's order; the plain item is hinted.
        FillBoard({EnumItemType::Caldron, 1, {0, 0}, c.restState}, {EnumItemType::Herb, 1}, c.restState);
    } else {
        // One Herb on a board of 63 cells leaves 62 of them empty, so the item could be stored but
        // the board is far from full.
        Spawn({EnumItemType::Herb, 1, {3, 3}}, EnumItemSpawnReason::Generator);
    }
    Frames(2);
    // Comparing two booleans checks both directions: the step must run in the case that expects it
    // and must not run in the others.
    EXPECT_EQ(Tutorial().currentStep == EnumTutorialStep::DragToStorage, c.starts);
    if (c.starts) {
        ItemRefs* hinted = Tutorial().itemForDragToStorage;
        ASSERT_NE(hinted, nullptr);
        // The Caldron was added first, so finding a Herb here shows that the hint passed over an
        // earlier item rather than taking whatever came first.
        EXPECT_EQ(hinted->record->data->typeAndLevel.type, EnumItemType::Herb);
        EXPECT_TRUE(hinted->record->isOverCover);
        EXPECT_TRUE(Tutorial().dragToStorageCover->view->IsActive());
    }
}

// Next to the first case, each of the others changes a single condition, so a failing name points
// straight at the condition that is no longer respected.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragToStorageStart,
    ::testing::Values(StorageCase{"FullWithStorableItems", true, true, EnumItemAccessState::Opened, {}, false, true},
                      StorageCase{"NotFull", false}, StorageCase{"InventoryLocked", true, false},
                      StorageCase{"OnlyLockedItems", true, true, EnumItemAccessState::Locked},
                      StorageCase{"AnotherStepRuns", true, true, EnumItemAccessState::Opened,
                                  EnumTutorialStep::DialogAboutDragons},
                      StorageCase{"AlreadyComplete", true, true, EnumItemAccessState::Opened, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows the two inventory steps in a row: a full board starts the drag, a stored item ends it
// and leads to the tap, and the tap ends the chain. The order matters, as the same tap is tried
// once too early and once in its own step.
TEST_F(FeatureHints, AnItemInTheInventoryEndsTheDragStepAndTheTapOnItsButtonEndsTheNext) {
    Start({}, TutorialSettings{});
    Storage().isUnlocked = true;
    FillBoard({EnumItemType::Herb, 2, {0, 0}}, {EnumItemType::Herb, 1}, EnumItemAccessState::Opened);
    Frames(2);
    // An assertion that stops the test, because the checks below mean nothing unless the drag step
    // is the one running.
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::DragToStorage);
    // A tap on the button before its step completes nothing.
    Storage().openBtn->btn->onClick.Invoke();
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::OpenStorage));

    // The item's data is put into the inventory's list by hand while the item itself stays on the
    // board. The step must therefore end because the list holds something, not because a cell
    // became free.
    Storage().storedItems.push_back(At({0, 0})->record->data);
    Frame();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::DragToStorage));
    // Ending the step also has to drop the pointer to the hinted item and hide the cover, or the
    // hint would keep hold of an item that it no longer points at.
    EXPECT_EQ(Tutorial().itemForDragToStorage, nullptr);
    EXPECT_FALSE(Tutorial().dragToStorageCover->view->IsActive());
    // One frame completes the drag step and the following one starts the next step, so a single
    // frame would not be enough here.
    Frame();
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::OpenStorage);
    // While the tap is asked for, the button's canvas has its own sorting switched on; the tap
    // must switch it off again.
    EXPECT_TRUE(Storage().openBtn->canvas->overrideSorting);
    // No frame runs between this tap and the checks below it, so the click handler itself must
    // complete the step and restore the canvas.
    Storage().openBtn->btn->onClick.Invoke();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::OpenStorage));
    EXPECT_FALSE(Storage().openBtn->canvas->overrideSorting);
    Frames(2);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
}

// --- the mortar ---

const Items::Data::ItemTypeAndLevel JamKind{EnumItemType::Herb, 5};

// The defaults meet the conditions of the mortar hint: mortar level 6, player level 3, the quest
// in progress and an ingredient on the board. `requested` defaults to false, so a case that breaks
// one condition need not state its outcome.
struct MortarCase {
    const char* name;
    int32_t mortarLevel = 6;
    int32_t playerLevel = 3;
    Quests::Data::EnumQuestState questState = Quests::Data::EnumQuestState::InProgress;
    bool ingredientOnBoard = true;
    bool complete = false;
    bool requested = false;
};

// Builds the scene shared by the mortar tests: one recipe, one quest for what it makes, a mortar
// at (2, 2) and, if wanted, an ingredient at (4, 4). The tests find both items again by these
// cells.
class MortarHints : public FeatureHints {
public:
    void Arrange(int32_t mortarLevel, int32_t playerLevel, Quests::Data::EnumQuestState state, bool ingredient,
                 bool complete) {
        Restored restored;
        if (complete)
            restored.completeSteps = {EnumTutorialStep::DragItemToMortar};
        Start({}, TutorialSettings{}, restored);
        // The one recipe in the settings: an Elixir and a Herb, both of level 2, make the jam kind
        // and ask for player level 3. It replaces whatever recipes Start brought in.
        Items::Settings::RecipeSettings recipe;
        recipe.ingredients = {{EnumItemType::Elixir, 2}, {EnumItemType::Herb, 2}};
        recipe.result = JamKind;
        recipe.requiredPlayerLevel = 3;
        Items().settings.mortar.recipes = {recipe};
        Quests::Settings::QuestSettings quest;
        quest.questId = "jam";
        // The quest's body holds the recipe's result, so quest and recipe speak of the same kind.
        quest.body = {JamKind};
        Quests().settings.quests = {quest};
        // The quest's state is kept twice, in the map by id and in the list below. Both are set to
        // the same value so that it does not matter which of them a reader consults.
        Quests().QuestIdToData["jam"] = {"jam", state};
        Quests().quests = {{"jam", state}};
        Experience().playerLevel = playerLevel;
        // The mortar is placed after the recipe, the quest and the player level, so it never
        // stands on the board with half of the arrangement missing.
        Spawn({EnumItemType::Mortar, mortarLevel, {2, 2}}, EnumItemSpawnReason::Generator);
        // Of the two ingredients just the Herb is ever placed. The case in which everything holds
        // still expects a request, so one ingredient of the recipe is enough.
        if (ingredient)
            Spawn({EnumItemType::Herb, 2, {4, 4}}, EnumItemSpawnReason::Generator);
        Frames(2);
    }
    // Counts the waiting requests for the mortar screen, repeats included. A count rather than a
    // yes or no lets a test compare before and after and notice one more request being added.
    int Requests() const {
        return static_cast<int>(
            std::count(Views().waitingRequests.begin(), Views().waitingRequests.end(), EnumView::MortarTutorial));
    }
};

class MortarStart : public MortarHints, public ::testing::WithParamInterface<MortarCase> {};

TEST_P(MortarStart, QueuesTheDragHintOnlyWhileTheJamQuestRunsWithAnIngredientBesideALevelSixMortar) {
    const MortarCase& c = GetParam();
    Arrange(c.mortarLevel, c.playerLevel, c.questState, c.ingredientOnBoard, c.complete);
    // Asks whether there was a request, not how many, as Arrange runs several frames.
    EXPECT_EQ(Requests() > 0, c.requested);
    // Finding the mortar is separate from asking for the screen. With the quest not given or no
    // ingredient on the board the mortar is still found, though nothing is requested; a mortar of
    // level 5, a player of level 2 or a completed step leaves the pointer null.
    EXPECT_EQ(Tutorial().mortar != nullptr, c.mortarLevel == 6 && c.playerLevel >= 3 && !c.complete);
}

// Player level 2 is one short of the 3 the recipe asks for, and mortar level 5 one short of 6, so
// these two cases sit right at the edge of their conditions.
INSTANTIATE_TEST_SUITE_P(
    Cases, MortarStart,
    ::testing::Values(MortarCase{"AllHold", 6, 3, Quests::Data::EnumQuestState::InProgress, true, false, true},
                      MortarCase{"MortarOfLevelFive", 5}, MortarCase{"PlayerLevelTooLow", 6, 2},
                      MortarCase{"QuestNotGiven", 6, 3, Quests::Data::EnumQuestState::None},
                      MortarCase{"NoIngredientOnTheBoard", 6, 3, Quests::Data::EnumQuestState::InProgress, false},
                      MortarCase{"AlreadyComplete", 6, 3, Quests::Data::EnumQuestState::InProgress, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MortarHints, TheOpenedHintSetsItsStepAndEveryDropEndsItAndLetsTheItemsGo) {
    Arrange(6, 3, Quests::Data::EnumQuestState::InProgress, true, false);
    // The test opens the screen itself instead of waiting for the queue. The step is checked with
    // no frame between, so it has to be set in answer to the opening.
    Views().SetActive(EnumView::MortarTutorial, true);
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::DragItemToMortar);
    EXPECT_TRUE(Views().IsActive(EnumView::MatchItemsOnFieldHint));
    ItemRefs* mortar = At({2, 2});
    ItemRefs* ingredient = At({4, 4});
    // The two items are treated differently: the mortar is held in place as the target, while the
    // ingredient is lifted over the cover so that it can be dragged.
    EXPECT_TRUE(mortar->record->movingDisabled);
    EXPECT_TRUE(ingredient->record->isOverCover);
    // A frame without a drop must leave the step running; otherwise the end checked below could
    // come from time passing alone.
    Frame();
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::DragItemToMortar);

    // Nothing is set on this result, not even success, so it is the arrival of a result that ends
    // the hint and not a merge that worked.
    Items().matchResult = std::make_shared<Items::Data::MatchResult>();
    Frame();
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
    EXPECT_EQ(Tutorial().currentStepType, EnumTutorialStepType::None);
    EXPECT_FALSE(Views().IsActive(EnumView::MortarTutorial));
    EXPECT_FALSE(Views().IsActive(EnumView::MatchItemsOnFieldHint));
    EXPECT_FALSE(mortar->record->movingDisabled);
    EXPECT_FALSE(ingredient->record->isOverCover);
    // The step has ended but is not recorded as complete, which is what sets a drop apart from the
    // finished quest in the next test.
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::DragItemToMortar));
}

TEST_F(MortarHints, TheJamQuestDoneEndsTheHintForGood) {
    Arrange(6, 3, Quests::Data::EnumQuestState::InProgress, true, false);
    Views().SetActive(EnumView::MortarTutorial, true);
    // The list and the map are moved to Complete together, before the next frame, so that no frame
    // sees the two disagree.
    Quests().quests = {{"jam", Quests::Data::EnumQuestState::Complete}};
    Quests().QuestIdToData["jam"] = {"jam", Quests::Data::EnumQuestState::Complete};
    Frame();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::DragItemToMortar));
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
    EXPECT_FALSE(Views().IsActive(EnumView::MortarTutorial));
    // The baseline is taken after the hint has ended and need not be zero, as earlier requests may
    // still be in the list. What counts is that three more frames add none.
    const int before = Requests();
    Frames(3);
    EXPECT_EQ(Requests(), before);
}

TEST_F(MortarHints, TheMissingIngredientsListTheRecipeKindsTheMortarDoesNotHoldEachOnce) {
    Arrange(6, 3, Quests::Data::EnumQuestState::InProgress, true, false);
    auto& logic = *engine.FindObjectOfType<Tutorial::Logic::MortarTutorialLogic>(true);
    // The recipe is copied, changed and put back as the sole entry, so its result and required
    // level stay as Arrange set them.
    Items::Settings::RecipeSettings recipe = Items().settings.mortar.recipes[0];
    recipe.ingredients = {{EnumItemType::Elixir, 2}, {EnumItemType::Herb, 2}, {EnumItemType::Herb, 2}};
    Items().settings.mortar.recipes = {recipe};
    // This mortar exists just as data and is never placed on the board, so the answer has to come
    // from the argument and not from the mortar standing at (2, 2).
    Items::Data::ItemData mortar(ItemTypeAndLevel(EnumItemType::Mortar, 6), EnumField::Main, {2, 2},
                                 EnumItemAccessState::Opened);
    // With nothing inside, the whole recipe is missing as written, the repeated Herb counted
    // twice: Elixir, Herb, Herb gives 3.
    EXPECT_EQ(logic.MissingIngredients(mortar).size(), 3u);
    // With the Elixir inside, the two Herb entries are left and are reported as one kind, so the
    // size drops from 3 to 1.
    mortar.innerItemsForRecipe = {{EnumItemType::Elixir, 2}};
    const std::vector<ItemTypeAndLevel> missing = logic.MissingIngredients(mortar);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], ItemTypeAndLevel(EnumItemType::Herb, 2));
}

TEST_F(MortarHints, SettingsWithoutAMortarRecipeLeaveTheHintIdleAndSaySoOnce) {
    Arrange(6, 3, Quests::Data::EnumQuestState::InProgress, true, false);
    // The recipes are removed after the scene has run with them, so the logic meets the empty list
    // in the middle of the game and not at its start.
    Items().settings.mortar.recipes.clear();
    // Clears the mortar found during Arrange. If it were still set, the null check below could not
    // tell whether the logic had looked it up again.
    Tutorial().mortar = nullptr;
    const int before = Requests();
    Frames(3);
    EXPECT_EQ(Requests(), before);
    EXPECT_EQ(Tutorial().mortar, nullptr);
    // Three frames pass without a recipe, yet one message is expected, so the report must not be
    // repeated per frame. The search covers the log of the whole test, the frames of Arrange
    // included.
    int reports = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("no mortar recipe") != std::string::npos)
            ++reports;
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace tutorialtest
