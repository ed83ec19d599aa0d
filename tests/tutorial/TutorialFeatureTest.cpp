// The tutorial's state around the engine: its save member written and read back, dialog steps, and the
// hooks the screen manager asks (the back key rests during a step; the pop-ups' flags open their screens).
#include "tutorial/TutorialTestSupport.h"

#include "core/save/SaveAndLoadDataFeature.h"
#include "game/save/StoredDataRecords.h"
#include "meta/dialogs/DialogsFeature.h"
#include "tutorial/TutorialSaveAndLoadDataLogic.h"
#include "tutorial/TutorialStoredData.h"
#include "views/ViewsBaseLogic.h"
#include "views/ViewsFeature.h"

#include <string>

namespace tutorialtest {
namespace {

using SaveAndLoadData::SaveAndLoadDataFeature;
using Tutorial::Data::TutorialStoredData;

// Drives saving and loading through the save feature's own events instead of calling the
// tutorial's logic, so the subscriptions are tested along with the data.
class TutorialSave : public TutorialTest {
protected:
    SaveAndLoadDataFeature& Save() { return *engine.FindObjectOfType<SaveAndLoadDataFeature>(true); }
};

TEST_F(TutorialSave, SavingWritesTheCompletedStepsAndTheRunningOneAndLoadingReadsThemBackAsASet) {
    Start({}, TutorialSettings{});
    // Starts from an empty record, so that what is read after the save event was written by it.
    Save().data = std::make_shared<SaveAndLoadData::Data::StoredData>();
    Tutorial().completeSteps = {EnumTutorialStep::MatchCaldron1, EnumTutorialStep::MatchCaldron2};
    Tutorial().SetStep(EnumTutorialStep::DialogAboutMenu, EnumTutorialStepType::Dialog);
    Save().OnSave.Invoke();
    const TutorialStoredData& saved = *Save().data->tutorial;
    // The completed steps are a set in the tutorial and a list in the save. The set is walked in
    // its sorted order, so the list can be compared element by element.
    EXPECT_EQ(saved.completeSteps,
              (std::vector<EnumTutorialStep>{EnumTutorialStep::MatchCaldron1, EnumTutorialStep::MatchCaldron2}));
    EXPECT_EQ(saved.currentStep, EnumTutorialStep::DialogAboutMenu);
    EXPECT_EQ(saved.currentStepType, EnumTutorialStepType::Dialog);

    // The same step is listed twice in the saved data on purpose; loading must fold the two
    // entries into one member of the set.
    Save().data->tutorial->completeSteps = {EnumTutorialStep::MatchCaldron1, EnumTutorialStep::MatchCaldron1};
    Save().data->tutorial->currentStep = EnumTutorialStep::MatchCaldron2;
    Save().data->tutorial->currentStepType = EnumTutorialStepType::Match;
    std::vector<EnumTutorialStepType> types;
    // Subscribed after the SetStep above, so the list receives just the type changes that loading
    // causes.
    auto connection = Tutorial().OnStepTypeChange.Subscribe([&](EnumTutorialStepType t) { types.push_back(t); });
    Save().OnLoad.Invoke(true);
    EXPECT_EQ(Tutorial().completeSteps, (std::set<EnumTutorialStep>{EnumTutorialStep::MatchCaldron1}));
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::MatchCaldron2);
    // Exactly one notification is expected, with the loaded type: the change from Dialog to Match
    // must be announced, and not once more for the step or the completed set.
    EXPECT_EQ(types, (std::vector<EnumTutorialStepType>{EnumTutorialStepType::Match}));
}

TEST_F(TutorialSave, WithoutASavedGameLoadingKeepsTheDefaultsAndRaisesNothing) {
    Start({}, TutorialSettings{});
    // A record object does exist here, so the false passed to the load event is what tells the
    // logic that there is no saved game.
    Save().data = std::make_shared<SaveAndLoadData::Data::StoredData>();
    int loaded = 0;
    int typeChanges = 0;
    auto* logic = engine.FindObjectOfType<Tutorial::TutorialSaveAndLoadDataLogic>(true);
    // Both counters are subscribed before the load event is raised; a later subscription would
    // stay at zero whatever loading did.
    auto onLoaded = logic->TutorialLoaded.Subscribe([&] { ++loaded; });
    auto onType = Tutorial().OnStepTypeChange.Subscribe([&](EnumTutorialStepType) { ++typeChanges; });
    Save().OnLoad.Invoke(false);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(typeChanges, 0);
    EXPECT_FALSE(Tutorial().IsStepRunning());
    EXPECT_TRUE(Tutorial().completeSteps.empty());
}

TEST_F(TutorialSave, TheStepLookupAnswersNoneForNoneAndForAStepWithoutARecord) {
    TutorialSettings settings;
    // A record for None is put into the settings on purpose. The lookup must still answer null for
    // it, so None cannot be found even when a record carries that value.
    settings.steps = {Step(EnumTutorialStep::None, EnumTutorialStepType::Match),
                      Step(EnumTutorialStep::MatchClocks1, EnumTutorialStepType::Match)};
    // Both steps wait for OpenQuests2, which is not completed in this test, so neither of them
    // starts while the lookup is being checked.
    settings.steps[0].startConditions.completeStep = {{true}, EnumTutorialStep::OpenQuests2};
    settings.steps[1].startConditions.completeStep = {{true}, EnumTutorialStep::OpenQuests2};
    Start({}, settings);
    EXPECT_EQ(Tutorial().ToSettings(EnumTutorialStep::None), nullptr);
    // MatchClocks2 is a valid step for which these settings have no record, which is the second
    // way to a null answer.
    EXPECT_EQ(Tutorial().ToSettings(EnumTutorialStep::MatchClocks2), nullptr);
    ASSERT_NE(Tutorial().ToSettings(EnumTutorialStep::MatchClocks1), nullptr);
    EXPECT_EQ(Tutorial().ToSettings(EnumTutorialStep::MatchClocks1)->step, EnumTutorialStep::MatchClocks1);
}

TEST_F(TutorialTest, ADialogStepAsksForItsDialogOnceAndCompletesWhenThatDialogIsDone) {
    TutorialSettings settings;
    TutorialStepSettings step = Step(EnumTutorialStep::DialogAboutDragons, EnumTutorialStepType::Dialog);
    step.dialogId = "d-01";
    // The step may be completed from code, and its type is marked the same way below; the finished
    // dialog is what should trigger that completion.
    step.completeConditions.enabled = true;
    step.completeConditions.viaCode.enabled = true;
    settings.steps = {step};
    TutorialStepTypeSettings dialog = Type(EnumTutorialStepType::Dialog);
    dialog.noNeedFieldVisible = true;
    dialog.completeViaCode = true;
    settings.stepsTypes = {dialog};
    Start({}, settings);
    auto& dialogs = *engine.FindObjectOfType<Dialogs::DialogsFeature>(true);
    // Start may already have asked for the dialog before anyone listened, so this list covers just
    // what follows the subscription. The step is then cancelled to make it ask again within sight
    // of the test.
    std::vector<std::string> asked;
    auto connection = dialogs.OnShowDialogCallback.Subscribe([&](const std::string& id, bool) { asked.push_back(id); });
    // Cancelled, the step starts again in the next pass and asks for its dialog once more, once.
    Tutorial().CancelStep();
    Frames(3);
    ASSERT_EQ(Tutorial().currentStep, EnumTutorialStep::DialogAboutDragons);
    // A different finished dialog must not complete the step: the id has to match, not merely the
    // number of finished dialogs grow.
    dialogs.completeDialogs.push_back("another");
    Frames(2);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::DialogAboutDragons);
    dialogs.completeDialogs.push_back("d-01");
    Frames(2);
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::DialogAboutDragons));
    // Seven frames have passed since the cancel, and the dialog was asked for once. A request made
    // in each frame would leave several entries here.
    EXPECT_EQ(asked, (std::vector<std::string>{"d-01"}));
}

TEST_F(TutorialTest, TheBackKeyRestsWhileAStepRunsAndThePopupFlagsOpenTheirScreens) {
    StartWithScreens({});
    auto& base = *engine.FindObjectOfType<Views::Logic::ViewsBaseLogic>(true);
    // The hook is a callable that somebody has to install, so it is checked for being set before
    // it is called.
    ASSERT_TRUE(base.tutorialStepRunning);
    EXPECT_FALSE(base.tutorialStepRunning());
    Tutorial().SetStep(EnumTutorialStep::MatchCaldron1, EnumTutorialStepType::Match);
    // No frame runs between setting the step and asking, so the hook has to look at the current
    // state and not at a value stored in an earlier frame.
    EXPECT_TRUE(base.tutorialStepRunning());

    auto& views = *engine.FindObjectOfType<Views::ViewsFeature>(true);
    // The flags are set by hand without a refused merge, which separates the link from flag to
    // screen from the rules that normally raise the flag.
    Tutorial().playerLevelRequiredPopup->isActive = true;
    Tutorial().itemWasOpenedPopup->isActive = true;
    Frames(3);
    EXPECT_TRUE(views.IsActive(Views::Data::EnumView::PlayerLevelRequiredTutorial));
    EXPECT_TRUE(views.IsActive(Views::Data::EnumView::ItemWasOpenedTutorial));
    // The mortar pop-up is not in this scene: its screen is left alone.
    EXPECT_FALSE(views.IsActive(Views::Data::EnumView::DragItemsToMortarTutorial));
    // The link works in both directions: clearing the flag has to close the screen again.
    Tutorial().playerLevelRequiredPopup->isActive = false;
    Frames(3);
    EXPECT_FALSE(views.IsActive(Views::Data::EnumView::PlayerLevelRequiredTutorial));
}

} // namespace
} // namespace tutorialtest
