// The step engine: the authored chain walked step by step, the rollback at a restart (over the authored
// steps, and a chain that loops), a saved step type without a step, and the start and completion rules.
#include "tutorial/TutorialTestSupport.h"

#include "tutorial/TutorialItemsRule.h"

#include <algorithm>
#include <set>
#include <string>

namespace tutorialtest {
namespace {

using Items::Data::EnumItemSpawnReason;

// The first-game layout: each authored merge has an opened item and its locked twin, the cauldron stands
// ready, and the first quest is done.
std::vector<Placed> FirstGameLayout() {
    return {{EnumItemType::Elixir, 1, {1, 3}},
            {EnumItemType::Elixir, 1, {1, 4}, EnumItemAccessState::Locked},
            {EnumItemType::Herb, 1, {3, 3}},
            {EnumItemType::Herb, 1, {0, 2}, EnumItemAccessState::Locked},
            {EnumItemType::Caldron, 1, {2, 2}}};
}

// The Christmas board's start: the snow machine and two snowflakes its first merges use.
std::vector<Placed> XmasLayout() {
    return {{EnumItemType::Machine, 1, {3, 4}, EnumItemAccessState::Opened, EnumItemSpawnReason::GameStart,
             Items::Data::EnumField::Xmas},
            {EnumItemType::Flake, 1, {1, 1}, EnumItemAccessState::Opened, EnumItemSpawnReason::GameStart,
             Items::Data::EnumField::Xmas},
            {EnumItemType::Flake, 1, {2, 1}, EnumItemAccessState::Opened, EnumItemSpawnReason::GameStart,
             Items::Data::EnumField::Xmas}};
}

// What finishes an authored step on the board: the item its completion waits for, spawned by play (or taken
// from the chest) on the step's board.
void Satisfy(TutorialTest& test, const TutorialStepSettings& record) {
    const auto& spawned = record.completeConditions.newItemSpawned;
    const auto& fromChest = record.completeConditions.dropFromChest;
    if (record.completeConditions.enabled && spawned.enabled)
        test.Spawn({spawned.item.type, std::max(1, spawned.item.level), {6, 8}, EnumItemAccessState::Opened,
                    EnumItemSpawnReason::GameStart, record.field},
                   record.type == EnumTutorialStepType::Use ? EnumItemSpawnReason::Generator
                                                            : EnumItemSpawnReason::Match);
    else if (record.completeConditions.enabled && fromChest.enabled)
        test.Spawn({fromChest.item.type, fromChest.item.level, {6, 8}, EnumItemAccessState::Opened,
                    EnumItemSpawnReason::GameStart, record.field},
                   EnumItemSpawnReason::Chest);
    test.Items().DestroyItem(test.Items().GetItem(record.field, {6, 8}), 0.0f);
    test.Frames(2);
}

class StepEngine : public TutorialTest {};

TEST_F(StepEngine, TheAuthoredStepsRunOneAfterAnotherInTheirOrderAndEachCompletesOnWhatItWaitsFor) {
    Start(FirstGameLayout());
    const TutorialSettings authored = Authored();
    for (const TutorialStepSettings& record : authored.steps) {
        SCOPED_TRACE("step " + std::to_string(int(record.step)));
        // The subscription tutorial's chain follows its shop step, which that tutorial sets and completes itself.
        // A step completed by its hint (the first quest's complete button, the subscription tutorial's steps)
        // waits for its screen where it names one.
        if (record.startConditions.completeStep.enabled &&
            record.startConditions.completeStep.step == EnumTutorialStep::SubscriptionOpenShop) {
            Tutorial().SetStep(EnumTutorialStep::SubscriptionOpenShop, EnumTutorialStepType::OpenShop);
            Tutorial().CompleteStep(EnumTutorialStep::SubscriptionOpenShop);
        }
        // An event's steps run on its board, once the quest that opens the event is complete, or once the
        // board's first dialog has been read (the Christmas board holds its start layout by then).
        if (Items().field != record.field) {
            Items().ChangeField(record.field);
            if (record.field == Items::Data::EnumField::Xmas)
                for (const Placed& item : XmasLayout())
                    Spawn(item, EnumItemSpawnReason::GameStart);
        }
        if (record.startConditions.completeDialog.enabled) {
            Frames(2);
            EXPECT_NE(Tutorial().currentStep, record.step) << "it waits for its dialog";
            Dialogs().completeDialogs.push_back(record.startConditions.completeDialog.dialogId);
        }
        if (record.startConditions.completeQuest.enabled) {
            Quests::Data::QuestData quest;
            quest.id = record.startConditions.completeQuest.questId;
            quest.state = Quests::Data::EnumQuestState::Complete;
            Quests().quests.push_back(quest);
        }
        const TutorialStepTypeSettings* type = authored.TypeSettings(record.type);
        if ((type && type->completeViaCode) ||
            (record.completeConditions.enabled && record.completeConditions.viaCode.enabled)) {
            Frames(2);
            if (record.startConditions.viewActive.enabled) {
                EXPECT_NE(Tutorial().currentStep, record.step) << "it waits for its screen";
                Views().SetActive(record.startConditions.viewActive.view, true);
                Frames(2);
            }
            ASSERT_EQ(Tutorial().currentStep, record.step);
            EXPECT_EQ(Tutorial().currentStepType, record.type);
            Frames(2);
            EXPECT_FALSE(Tutorial().IsComplete(record.step)) << "only its hint completes it";
            Tutorial().CompleteStep(record.step);
            // Its screen closes again, so a later step that waits for the same screen waits for it anew.
            if (record.startConditions.viewActive.enabled)
                Views().SetActive(record.startConditions.viewActive.view, false);
        }
        Frames(2);
        // A step whose completion waits for nothing starts and completes in the same pass.
        if (record.completeConditions.newItemSpawned.enabled || record.completeConditions.dropFromChest.enabled) {
            ASSERT_EQ(Tutorial().currentStep, record.step);
            EXPECT_EQ(Tutorial().currentStepType, record.type);
            EXPECT_FALSE(Tutorial().IsComplete(record.step));
            Satisfy(*this, record);
        }
        EXPECT_TRUE(Tutorial().IsComplete(record.step));
        EXPECT_NE(Tutorial().currentStep, record.step);
    }
    EXPECT_FALSE(Tutorial().IsStepRunning());
}

TEST_F(StepEngine, WithAStepRunningNoOtherStarts) {
    Start(FirstGameLayout());
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::MatchCaldron1);
    Frames(5);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::MatchCaldron1);
    EXPECT_EQ(Tutorial().completeSteps.size(), 0u);
}

struct RollbackCase {
    const char* name;
    EnumTutorialStep interrupted;
    std::vector<EnumTutorialStep> completeBefore;
    std::vector<EnumTutorialStep> completeAfter;
    EnumTutorialStep runningAfter;
};

class Rollback : public TutorialTest, public ::testing::WithParamInterface<RollbackCase> {};

TEST_P(Rollback, AtTheNextStartTheInterruptedStepHandsBackItsChainOfRollingBackPredecessors) {
    const RollbackCase& c = GetParam();
    const TutorialStepSettings* record = nullptr;
    const TutorialSettings authored = Authored();
    for (const TutorialStepSettings& step : authored.steps)
        if (step.step == c.interrupted)
            record = &step;
    ASSERT_NE(record, nullptr);
    Start(FirstGameLayout(), std::nullopt, {c.completeBefore, c.interrupted, record->type});
    std::vector<EnumTutorialStep> complete(Tutorial().completeSteps.begin(), Tutorial().completeSteps.end());
    EXPECT_EQ(complete, c.completeAfter);
    EXPECT_EQ(Tutorial().currentStep, c.runningAfter);
    EXPECT_EQ(Tutorial().prevStep == c.interrupted || Tutorial().prevStep == EnumTutorialStep::None, true);
}

INSTANTIATE_TEST_SUITE_P(
    AuthoredSteps, Rollback,
    ::testing::Values(
        // The second merge rolls back to the first: both merges run again.
        RollbackCase{"SecondMerge",
                     EnumTutorialStep::MatchCaldron2,
                     {EnumTutorialStep::MatchCaldron1},
                     {},
                     EnumTutorialStep::MatchCaldron1},
        // The first merge has no predecessor: it simply starts again.
        RollbackCase{"FirstMerge", EnumTutorialStep::MatchCaldron1, {}, {}, EnumTutorialStep::MatchCaldron1},
        // The cauldron tap does not roll back: the merges stay done and the tap runs again.
        RollbackCase{"CauldronTap",
                     EnumTutorialStep::UseCaldron1,
                     {EnumTutorialStep::MatchCaldron1, EnumTutorialStep::MatchCaldron2},
                     {EnumTutorialStep::MatchCaldron1, EnumTutorialStep::MatchCaldron2},
                     EnumTutorialStep::UseCaldron1},
        // The Christmas board's second merge hands back the first one, not the snow machine's tap before it;
        // both wait for the Christmas board (the game starts on the main board, whose steps are done).
        RollbackCase{"XmasSecondMerge",
                     EnumTutorialStep::Xmas3MatchIces,
                     {EnumTutorialStep::MatchCaldron1, EnumTutorialStep::MatchCaldron2, EnumTutorialStep::UseCaldron1,
                      EnumTutorialStep::CompleteQuest1, EnumTutorialStep::DropFromChest, EnumTutorialStep::Xmas1UseIce,
                      EnumTutorialStep::Xmas2MatchIces},
                     {EnumTutorialStep::MatchCaldron1, EnumTutorialStep::MatchCaldron2, EnumTutorialStep::UseCaldron1,
                      EnumTutorialStep::CompleteQuest1, EnumTutorialStep::DropFromChest, EnumTutorialStep::Xmas1UseIce},
                     EnumTutorialStep::None},
        // The Tasks button's step keeps the merges before it.
        RollbackCase{"XmasTasksButton",
                     EnumTutorialStep::Xmas4OpenQuests,
                     {EnumTutorialStep::MatchCaldron1, EnumTutorialStep::MatchCaldron2, EnumTutorialStep::UseCaldron1,
                      EnumTutorialStep::CompleteQuest1, EnumTutorialStep::DropFromChest, EnumTutorialStep::Xmas1UseIce,
                      EnumTutorialStep::Xmas2MatchIces, EnumTutorialStep::Xmas3MatchIces},
                     {EnumTutorialStep::MatchCaldron1, EnumTutorialStep::MatchCaldron2, EnumTutorialStep::UseCaldron1,
                      EnumTutorialStep::CompleteQuest1, EnumTutorialStep::DropFromChest, EnumTutorialStep::Xmas1UseIce,
                      EnumTutorialStep::Xmas2MatchIces, EnumTutorialStep::Xmas3MatchIces},
                     EnumTutorialStep::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepEngine, APredecessorChainThatComesBackOnItselfStopsTheRollbackWithALogLine) {
    TutorialSettings settings;
    TutorialStepSettings first = Step(EnumTutorialStep::MatchElixirs1, EnumTutorialStepType::Match);
    TutorialStepSettings second = Step(EnumTutorialStep::MatchElixirs2, EnumTutorialStepType::Match);
    first.startConditions.completeStep.step = EnumTutorialStep::MatchElixirs2;
    second.startConditions.completeStep.step = EnumTutorialStep::MatchElixirs1;
    // Neither may start again in this test: the board has no elixir pair.
    first.itemsToMatch = second.itemsToMatch = {{EnumItemType::Elixir, 3}, {EnumItemType::Elixir, 3}};
    settings.steps = {first, second};
    TutorialStepTypeSettings match = Type(EnumTutorialStepType::Match);
    match.rollbackOnGameRestart = true;
    settings.stepsTypes = {match};
    Start({}, settings,
          {{EnumTutorialStep::MatchElixirs2}, EnumTutorialStep::MatchElixirs1, EnumTutorialStepType::Match});
    EXPECT_TRUE(Tutorial().completeSteps.empty());
    EXPECT_FALSE(Tutorial().IsStepRunning());
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "came back to step 12"));
}

TEST_F(StepEngine, ACompletedOnRestartTypeCountsTheInterruptedStepAsComplete) {
    TutorialSettings settings;
    settings.steps = {Step(EnumTutorialStep::DialogAboutDragons, EnumTutorialStepType::Dialog)};
    settings.steps[0].startConditions.completeDialog = {{true}, "never"};
    TutorialStepTypeSettings dialog = Type(EnumTutorialStepType::Dialog);
    dialog.completeOnGameRestart = true;
    settings.stepsTypes = {dialog};
    Start({}, settings, {{}, EnumTutorialStep::DialogAboutDragons, EnumTutorialStepType::Dialog});
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::DialogAboutDragons));
    EXPECT_FALSE(Tutorial().IsStepRunning());
}

TEST_F(StepEngine, ASavedStepTypeWithoutAStepIsClearedAtStartSoNothingIsHeldBack) {
    Start({}, TutorialSettings{}, {{}, EnumTutorialStep::None, EnumTutorialStepType::ClaimEnergyLottery});
    EXPECT_EQ(Tutorial().currentStepType, EnumTutorialStepType::None);
    EXPECT_FALSE(Tutorial().IsStepRunning());
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "had no step"));
}

TEST_F(StepEngine, AnAnyActionStepCompletesOnATouchOnlyOnceThreeTenthsOfASecondHavePassed) {
    TutorialSettings settings;
    TutorialStepSettings step = Step(EnumTutorialStep::DialogBakeryGreatJob, EnumTutorialStepType::Dialog);
    step.completeConditions.enabled = true;
    step.completeConditions.viaCode.enabled = true;
    step.completeConditions.anyAction.enabled = true;
    settings.steps = {step};
    TutorialStepTypeSettings dialog = Type(EnumTutorialStepType::Dialog);
    dialog.noNeedFieldVisible = true;
    settings.stepsTypes = {dialog};
    Start({}, settings);
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::DialogBakeryGreatJob);
    Touch();
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::DialogBakeryGreatJob);
    Advance(0.3);
    Touch();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::DialogBakeryGreatJob));
}

TEST_F(StepEngine, TheGetMoreEnergyScreenCancelsAStepOfACancellingTypeWhichStartsAgainOnceItCloses) {
    TutorialSettings settings;
    settings.steps = {Step(EnumTutorialStep::MatchElixirs1, EnumTutorialStepType::Match)};
    settings.steps[0].itemsToMatch = {{EnumItemType::Elixir, 1}, {EnumItemType::Elixir, 1}};
    TutorialStepTypeSettings match = Type(EnumTutorialStepType::Match);
    match.cancelWhenGetMoreEnergyShown = true;
    settings.stepsTypes = {match};
    Start(FirstGameLayout(), settings);
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::MatchElixirs1);
    Views().SetActive(Views::Data::EnumView::GetMoreEnergy, true);
    Frames(2);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::MatchElixirs1));
    Views().SetActive(Views::Data::EnumView::GetMoreEnergy, false);
    Frames(2);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::MatchElixirs1);
}

TEST_F(StepEngine, ItemsSpawnedAtGameStartAreNeverNew) {
    TutorialSettings settings;
    TutorialStepSettings step = Step(EnumTutorialStep::MatchElixirs1, EnumTutorialStepType::Match);
    step.itemsToMatch = {{EnumItemType::Herb, 1}, {EnumItemType::Herb, 1}};
    step.completeConditions.enabled = true;
    step.completeConditions.newItemSpawned = {{true}, {EnumItemType::Elixir, 2}, EnumItemAccessState::None};
    settings.steps = {step};
    std::vector<Placed> layout = FirstGameLayout();
    layout.push_back({EnumItemType::Elixir, 2, {5, 5}});
    // A saved Elixir keeps the reason of the merge that made it; restored at game start it is not new either.
    layout.push_back({EnumItemType::Elixir, 2, {5, 4}, EnumItemAccessState::Opened, EnumItemSpawnReason::Match});
    Start(layout, settings);
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::MatchElixirs1);
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::MatchElixirs1));
    Spawn({EnumItemType::Elixir, 2, {5, 6}}, EnumItemSpawnReason::Match);
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::MatchElixirs1));
}

struct ItemsRuleCase {
    const char* name;
    std::vector<Placed> layout;
    Tutorial::Settings::ConditionItems condition;
    bool holds;
};

class ItemsRule : public TutorialTest, public ::testing::WithParamInterface<ItemsRuleCase> {};

TEST_P(ItemsRule, EachListedIdentityNeedsItsOwnItemInTheAskedState) {
    const ItemsRuleCase& c = GetParam();
    Start(c.layout, TutorialSettings{});
    EXPECT_EQ(Tutorial::Logic::BoardHoldsItems(Items(), Items::Data::EnumField::Main, c.condition), c.holds);
}

const ItemTypeAndLevel Herb1{EnumItemType::Herb, 1};
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemsRule,
    ::testing::Values(
        ItemsRuleCase{"TwoListedOneOnBoard", {{EnumItemType::Herb, 1, {0, 0}}}, {{true}, {Herb1, Herb1}, {}}, false},
        ItemsRuleCase{"TwoListedTwoOnBoard",
                      {{EnumItemType::Herb, 1, {0, 0}}, {EnumItemType::Herb, 1, {1, 0}}},
                      {{true}, {Herb1, Herb1}, {}},
                      true},
        // The locked herb is taken for the first identity (any state), so none is left Locked.
        ItemsRuleCase{"LockedPreferredForAny",
                      {{EnumItemType::Herb, 1, {3, 0}}, {EnumItemType::Herb, 1, {5, 0}, EnumItemAccessState::Locked}},
                      {{true}, {Herb1, Herb1}, {EnumItemAccessState::None, EnumItemAccessState::Locked}},
                      false},
        ItemsRuleCase{"ClosedNeverCounts",
                      {{EnumItemType::Herb, 1, {3, 0}, EnumItemAccessState::Closed}},
                      {{true}, {Herb1}, {}},
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tutorialtest
