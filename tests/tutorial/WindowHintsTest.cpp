// The hints that point into windows: the quest hints with the buttons of the feature that owns the quest
// list, the shop hints with the menu scroll, the astronomy upgrade tutorial, and the subscription and
// solitaire tutorial with its gate and its play hint. Each waiting or repeating routine ends with its step.
#include "tutorial/TutorialTestSupport.h"

#include "core/localization/LanguageSource.h"
#include "core/localization/Loc.h"
#include "core/localization/LocalizedText.h"
#include "events/astronomy/AstronomyFeature.h"
#include "framework/SingleBehaviour.h"
#include "meta/dialogs/DialogsFeature.h"
#include "mini-games/solitaire/SolitaireCellRefs.h"
#include "mini-games/solitaire/SolitaireFeature.h"
#include "resources/experience/ExperienceFeature.h"
#include "shop/logic/ShopFeature.h"
#include "shop/subscription/SubscriptionFeature.h"
#include "shop/views/OpenShopBtnRefs.h"
#include "meta/quests/IFeatureWithTutorialQuest.h"
#include "tutorial/QuestsTutorialLogic.h"
#include "tutorial/ShopTutorialLogic.h"
#include "tutorial/SubscriptionTutorialLogic.h"
#include "tutorial/TutorialSettings.h"
#include "tutorial/TutorialViewRefs.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace tutorialtest {
namespace {

using Views::Data::EnumView;

// A quest list of a feature: its buttons and canvases on objects of the scene.
class FakeQuestList : public Tutorial::IFeatureWithTutorialQuest {
public:
    // Creates its objects in the active scene, so a list can be made only after Start has loaded
    // one. The two canvases sit on the same objects as their buttons, since it is the button that
    // a hint lifts above the rest; the developer button has none.
    explicit FakeQuestList(platform::Engine& engine) {
        platform::Scene& scene = engine.ActiveScene();
        platform::GameObject* root = scene.CreateRoot("FakeQuestList");
        complete = root->CreateChild("Complete")->AddComponent<platform::ui::Button>();
        debugComplete = root->CreateChild("DebugComplete")->AddComponent<platform::ui::Button>();
        open = root->CreateChild("Open")->AddComponent<platform::ui::Button>();
        openCanvas = open->GetGameObject().AddComponent<platform::ui::Canvas>();
        completeCanvas = complete->GetGameObject().AddComponent<platform::ui::Canvas>();
    }
    platform::ui::Button* CompleteButton() const override { return complete; }
    platform::ui::Button* DebugCompleteButton() const override { return debugComplete; }
    platform::ui::Button* OpenQuestsButton() const override { return open; }
    platform::ui::Canvas* OpenQuestsButtonCanvas() const override { return openCanvas; }
    platform::ui::Canvas* CompleteButtonCanvas() const override { return completeCanvas; }

    // The scene owns these components. The list merely points at them, and they are public so that
    // tests can tap a button or read a canvas directly.
    platform::ui::Button* complete;
    platform::ui::Button* debugComplete;
    platform::ui::Button* open;
    platform::ui::Canvas* openCanvas;
    platform::ui::Canvas* completeCanvas;
};

// Base of the fixtures here: adds a short way to reach a component and a quest list that the test
// controls.
class WindowHints : public TutorialTest {
public:
    // Follows the pointer without a check, so ask only for components that the scene is known to
    // hold.
    template <typename T> T& Find() const { return *engine.FindObjectOfType<T>(true); }
    void StartQuests() {
        // Empty settings take the place of the authored ones, so no authored step starts by itself
        // and the tutorial does just what the test sets.
        Start({}, TutorialSettings{});
        list = std::make_unique<FakeQuestList>(engine);
        // Hands the list over directly, without waiting for the quest window to be built as the
        // game does.
        Find<Tutorial::Logic::QuestsTutorialLogic>().Setup(list.get());
    }
    // Owned by the test; the tutorial logic gets the bare pointer, so the list has to stay alive
    // while frames run.
    std::unique_ptr<FakeQuestList> list;
};

// --- quests ---

struct QuestHintCase {
    const char* name;
    EnumTutorialStepType type;
    // The screen expected to be active while a step of this type runs.
    EnumView hint;
};

class QuestHintShows : public WindowHints, public ::testing::WithParamInterface<QuestHintCase> {};

// The step is CompleteQuest2 in all three cases and only the type differs, so the hint that shows
// must have been picked by the type.
TEST_P(QuestHintShows, InTheFrameItsTypeStartsAndCloseWhenAnotherTypeFollows) {
    const QuestHintCase& c = GetParam();
    StartQuests();
    Tutorial().SetStep(EnumTutorialStep::CompleteQuest2, c.type);
    Frame();
    EXPECT_TRUE(Views().IsActive(c.hint));
    // A step of a type without a quest hint; changing to it has to close the hint, with no
    // explicit cancel.
    Tutorial().SetStep(EnumTutorialStep::DialogAboutDragons, EnumTutorialStepType::Dialog);
    Frame();
    EXPECT_FALSE(Views().IsActive(c.hint));
}

// The case name becomes the end of the test's name, so it has to be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Types, QuestHintShows,
    ::testing::Values(QuestHintCase{"OpenQuest", EnumTutorialStepType::OpenQuest, EnumView::OpenQuestHint},
                      QuestHintCase{"CompleteQuest", EnumTutorialStepType::CompleteQuest, EnumView::CompleteQuestHint},
                      QuestHintCase{"CloseQuest", EnumTutorialStepType::CloseQuest, EnumView::CloseQuestsHint}),
    [](const auto& info) { return std::string(info.param.name); });

// A complete step names its board: on the main board it opens the quest hint, on any other board (the
// bakery's task list) the task hint, and its end closes the same one, looked up from the step that ended.
struct CompleteHintCase {
    const char* name;
    Items::Data::EnumField field;
    EnumView hint;
    // The hint of the other kind of board, which must stay closed. Without this check, opening
    // both hints at once would pass.
    EnumView other;
};

class CompleteHintOfBoard : public WindowHints, public ::testing::WithParamInterface<CompleteHintCase> {};

// The board is not passed to SetStep: it is found through the step's record, which is why this
// test needs settings with a real record where StartQuests makes do with empty ones.
TEST_P(CompleteHintOfBoard, OpensTheBoardsHintAndClosesTheSameOne) {
    const CompleteHintCase& c = GetParam();
    TutorialSettings settings;
    TutorialStepSettings task;
    task.step = EnumTutorialStep::CompleteBakeryTask;
    task.type = EnumTutorialStepType::CompleteQuest;
    task.field = c.field;
    // Started by the test alone: it waits for a step that never completes.
    task.startConditions.enabled = true;
    task.startConditions.completeStep.enabled = true;
    task.startConditions.completeStep.step = EnumTutorialStep::MonthlyEventCollectItem;
    settings.steps.push_back(task);
    Start({}, settings);
    // The same wiring as in StartQuests, which cannot be used here because it starts with empty
    // settings.
    list = std::make_unique<FakeQuestList>(engine);
    Find<Tutorial::Logic::QuestsTutorialLogic>().Setup(list.get());
    Tutorial().SetStep(EnumTutorialStep::CompleteBakeryTask, EnumTutorialStepType::CompleteQuest);
    Frame();
    EXPECT_TRUE(Views().IsActive(c.hint));
    EXPECT_FALSE(Views().IsActive(c.other));
    Tutorial().SetStep(EnumTutorialStep::DialogAboutDragons, EnumTutorialStepType::Dialog);
    Frame();
    EXPECT_FALSE(Views().IsActive(c.hint));
}

// The two cases mirror each other: the hint expected on one board is the one forbidden on the
// other.
INSTANTIATE_TEST_SUITE_P(
    Boards, CompleteHintOfBoard,
    ::testing::Values(CompleteHintCase{"Main", Items::Data::EnumField::Main, EnumView::CompleteQuestHint,
                                       EnumView::CompleteBakeryTaskHint},
                      CompleteHintCase{"Bakery", Items::Data::EnumField::Bakery, EnumView::CompleteBakeryTaskHint,
                                       EnumView::CompleteQuestHint}),
    [](const auto& info) { return std::string(info.param.name); });

// An event that only hands over its open button (the Christmas tasks) leaves the previous list's complete
// buttons listened to.
TEST_F(WindowHints, AfterAnOpenButtonHandOverThePreviousListsCompleteButtonsStillComplete) {
    StartQuests();
    // A second list beside the one from StartQuests. Both have a full set of buttons, so the test
    // can tell which list's button is being listened to.
    FakeQuestList event(engine);
    // SetFeature, unlike Setup, replaces the open button alone; the complete buttons of the list
    // given to Setup stay connected.
    Find<Tutorial::Logic::QuestsTutorialLogic>().SetFeature(&event);
    Tutorial().SetStep(EnumTutorialStep::Xmas4OpenQuests, EnumTutorialStepType::OpenQuest);
    Frame();
    event.open->onClick.Invoke();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::Xmas4OpenQuests));
    Tutorial().SetStep(EnumTutorialStep::Xmas5CompleteQuest, EnumTutorialStepType::CompleteQuest);
    Frame();
    // The tap is on the first list, not on event, and it still has to complete the step.
    list->complete->onClick.Invoke();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::Xmas5CompleteQuest));
}

TEST_F(WindowHints, TheOpenButtonIsRaisedWhileItsStepRunsAndItsTapCompletesIt) {
    StartQuests();
    // A tap with no step running must complete nothing, so the button's listener has to look at
    // the current step first.
    list->open->onClick.Invoke();
    EXPECT_TRUE(Tutorial().completeSteps.empty());
    Tutorial().SetStep(EnumTutorialStep::OpenQuests1, EnumTutorialStepType::OpenQuest);
    Frame();
    EXPECT_TRUE(list->openCanvas->overrideSorting);
    list->open->onClick.Invoke();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::OpenQuests1));
    // Completion is immediate, but the canvas and the hint are put back in the following frame,
    // hence the Frame before these checks.
    Frame();
    EXPECT_FALSE(list->openCanvas->overrideSorting);
    EXPECT_FALSE(Views().IsActive(EnumView::OpenQuestHint));
}

TEST_F(WindowHints, TheWaitForAHiddenCompleteButtonEndsWithItsStep) {
    StartQuests();
    // Hidden before the step starts, so the logic has to wait for the button instead of raising it
    // at once.
    list->complete->GetGameObject().SetActive(false);
    Tutorial().SetStep(EnumTutorialStep::CompleteQuest1, EnumTutorialStepType::CompleteQuest);
    Frames(3);
    auto& logic = Find<Tutorial::Logic::QuestsTutorialLogic>();
    EXPECT_TRUE(logic.IsWaitingForCompleteButton());
    // While the button is hidden its canvas is left alone, although the step is already running.
    EXPECT_FALSE(list->completeCanvas->overrideSorting);
    // Ends the step without completing it; the waiting routine has to notice that and stop.
    Tutorial().CancelStep();
    Frame();
    EXPECT_FALSE(logic.IsWaitingForCompleteButton());
    // The button shown later is not raised for a step that is over.
    list->complete->GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_FALSE(list->completeCanvas->overrideSorting);
}

TEST_F(WindowHints, TheCompleteButtonIsRaisedOnceShownAndTheDeveloperButtonCompletesToo) {
    StartQuests();
    Tutorial().SetStep(EnumTutorialStep::CompleteQuest1, EnumTutorialStepType::CompleteQuest);
    Frame();
    // The button is visible from the start, so one frame is enough and there is no wait as in the
    // test above.
    EXPECT_TRUE(list->completeCanvas->overrideSorting);
    // The developer button leads to the same completion as the normal one, and the canvas that
    // gets lowered afterwards is that of the normal button.
    list->debugComplete->onClick.Invoke();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::CompleteQuest1));
    Frame();
    EXPECT_FALSE(list->completeCanvas->overrideSorting);
}

TEST_F(WindowHints, ClosingTheQuestWindowCompletesTheFirstCloseStepEvenWhenItIsNotRunning) {
    StartQuests();
    // No SetStep comes before this, so the current step is not CloseQuests1. Opening and closing
    // the window is all that happens, each in a frame of its own.
    Views().SetActive(EnumView::Quests, true);
    Frame();
    Views().SetActive(EnumView::Quests, false);
    Frame();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::CloseQuests1));
}

// The game starts on the main board, which raises no board change: the main quests are handed over all the
// same, as soon as their window is built.
TEST_F(WindowHints, AGameStartingOnTheMainBoardWatchesTheMainQuestsOnceTheirWindowIsBuilt) {
    // Starts without StartQuests on purpose: handing over a list with Setup would hide whether the
    // game does it by itself.
    Start({}, TutorialSettings{});
    const auto openAndClose = [this] {
        Views().SetActive(EnumView::Quests, true);
        Frame();
        Views().SetActive(EnumView::Quests, false);
        Frame();
    };
    // The first round is the control. It shows that closing the window has no effect before the
    // event below, so the second round's result must come from the event.
    openAndClose();
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::CloseQuests1)) << "no quest list is watched yet";
    Quests().OnQuestViewSpawned.Invoke();
    openAndClose();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::CloseQuests1));
}

// The hints that point into windows lie near the top, over the top bar and the event boards' bands: every text
// of theirs is drawn on an opaque panel of its own, which takes no touch, so the window below stays usable.
TEST_F(WindowHints, EveryWindowHintTextLiesOnAPanelThatTakesNoTouch) {
    Start({}, TutorialSettings{});
    platform::GameObject* hints = engine.ActiveScene().Find("TutorialWindowHints");
    ASSERT_NE(hints, nullptr);
    // Counts the texts met, so the test cannot pass by finding none, for example after the hints
    // were moved to another object.
    int texts = 0;
    // A std::function, because the lambda has to call itself by name. The path grows with each
    // level and tells in a failure message which text is meant.
    const std::function<void(platform::GameObject&, const std::string&)> walk = [&](platform::GameObject& object,
                                                                                    const std::string& path) {
        if (object.GetComponent<platform::ui::Text>()) {
            ++texts;
            // The panel has to be the direct parent of the text; an image higher up does not
            // count. A failed ASSERT_NE leaves just this call of walk, so the rest of the tree is
            // still checked.
            const platform::GameObject* parent = object.Parent();
            const auto* panel = parent ? parent->GetComponent<platform::ui::Image>() : nullptr;
            ASSERT_NE(panel, nullptr) << path;
            EXPECT_FALSE(panel->sprite.empty()) << path;
            // Full alpha, since a translucent panel would let the bar or band behind it show
            // through the text.
            EXPECT_EQ(panel->color.a, 1.0f) << path;
            EXPECT_FALSE(panel->raycastTarget) << path;
        }
        for (int i = 0; i < object.ChildCount(); ++i)
            walk(*object.Child(i), path + "/" + object.Child(i)->Name());
    };
    walk(*hints, "TutorialWindowHints");
    EXPECT_GT(texts, 0);
}

// Each quest hint names the button it points at, in every language we ship: the main board's Quests and
// Done, the bakery's Orders and Hand in, the Christmas Tasks and the tasks window's Give. The steps are the authored ones, run
// by the test alone; a main board step after an event's gives the hint its own text back.
struct NamedButtonCase {
    const char* name;
    EnumTutorialStep step;
    EnumTutorialStepType type;
    // The key of the pointed button's caption.
    const char* caption;
};

class HintNamesItsButton : public WindowHints {
public:
    // The language source is shared by the whole process. It is taken back here so that the next
    // test does not run with this one's languages.
    ~HintNamesItsButton() override { Localization::Loc::SetSource(nullptr); }
};

// Goes through all cases in each language and compares two texts made at run time, the hint and
// the button's caption. No wording is fixed here, so a changed translation fails only if the two
// stop matching.
TEST_F(HintNamesItsButton, InEveryLanguageForTheMainBoardAndTheEventBoards) {
    const platform::PackagedData& package = engine.Packaged();
    TutorialSettings authored = TutorialSettings::FromPackage(package);
    // The order matters: the main board's step follows a bakery step of the same type in both
    // groups, so a hint that kept the event's text would be caught.
    const std::vector<NamedButtonCase> cases{
        {"bakery orders", EnumTutorialStep::OpenBakeryTasks, EnumTutorialStepType::OpenQuest, "bakery_orders"},
        {"main quests", EnumTutorialStep::OpenQuests1, EnumTutorialStepType::OpenQuest, "quests_button"},
        {"christmas tasks", EnumTutorialStep::Xmas4OpenQuests, EnumTutorialStepType::OpenQuest, "xmas_tasks"},
        {"bakery hand in", EnumTutorialStep::CompleteBakeryTask, EnumTutorialStepType::CompleteQuest, "bakery_hand_in"},
        {"main done", EnumTutorialStep::CompleteQuest1, EnumTutorialStepType::CompleteQuest, "done"},
        {"christmas give", EnumTutorialStep::Xmas5CompleteQuest, EnumTutorialStepType::CompleteQuest, "xmas_task_give"},
    };
    TutorialSettings settings;
    for (const NamedButtonCase& c : cases) {
        const TutorialStepSettings* found = nullptr;
        for (const TutorialStepSettings& step : authored.steps)
            if (step.step == c.step)
                found = &step;
        // The main board's open step is not authored (the first quest's window opens by itself): a bare one.
        TutorialStepSettings step;
        step.step = c.step;
        step.type = c.type;
        if (c.step != EnumTutorialStep::OpenQuests1) {
            // Every other step must be authored; a missing one fails here by name instead of being
            // tested as a bare record.
            ASSERT_NE(found, nullptr) << c.name;
            step = *found;
        }
        // Started by the test alone: it waits for a step that never completes.
        step.startConditions = {};
        // The authored start conditions are dropped whole and replaced. Otherwise steps could
        // start by themselves and change the current step in the middle of the loop.
        step.startConditions.enabled = true;
        step.startConditions.completeStep.enabled = true;
        step.startConditions.completeStep.step = EnumTutorialStep::MonthlyEventCollectItem;
        settings.steps.push_back(step);
    }
    auto languages = Localization::LanguageSource::FromPackage(package);
    // Set before Start, so the texts of the scene are built with a source in place. The test keeps
    // the same object and switches its language below.
    Localization::Loc::SetSource(languages);
    Start({}, settings);
    list = std::make_unique<FakeQuestList>(engine);
    auto& logic = Find<Tutorial::Logic::QuestsTutorialLogic>();
    logic.Setup(list.get());
    for (const char* language : {"English", "French", "German"}) {
        ASSERT_TRUE(languages->HasLanguage(language));
        languages->SetCurrentLanguage(language);
        for (const NamedButtonCase& c : cases) {
            Tutorial().SetStep(c.step, c.type);
            Frame();
            // Taken from the step's record, as the logic does: CompleteQuest1 belongs to the main
            // board, CompleteBakeryTask does not.
            const bool main = Tutorial().ToSettings(c.step)->field == Items::Data::EnumField::Main;
            // The open hint is one text shared by all boards, while the complete hint has one for
            // the main board and one for the others. CompleteBakeryTask therefore reads
            // completeTaskText and CompleteQuest1 reads completeQuestText.
            Tutorial::Refs::HintTextRefs* hint = c.type == EnumTutorialStepType::OpenQuest ? logic.openQuestText.Get()
                                                 : main ? logic.completeQuestText.Get()
                                                        : logic.completeTaskText.Get();
            ASSERT_NE(hint, nullptr) << c.name;
            const std::string shown = hint->text->GetComponent<platform::ui::Text>()->text;
            const std::string button = Localization::Loc::Localize(c.caption);
            // The caption may stand anywhere in the sentence, as its place differs between
            // languages.
            EXPECT_NE(shown.find(button), std::string::npos)
                << language << ", " << c.name << ": \"" << shown << "\" does not name \"" << button << "\"";
            // Between two steps of one type the hint would stay up: another type in between closes it.
            Tutorial().SetStep(EnumTutorialStep::DialogAboutDragons, EnumTutorialStepType::Dialog);
            Frame();
        }
    }
}

// --- shop ---

TEST_F(WindowHints, AnOpenShopStepRaisesTheShopButtonsAndATapOnOneCompletesIt) {
    Start({}, TutorialSettings{});
    // The scene built by Start wires exactly one shop button, so the front one is the whole list.
    auto& button = *Find<Shop::Logic::ShopFeature>().openShopBtns.front();
    Tutorial().SetStep(EnumTutorialStep::SubscriptionOpenShop, EnumTutorialStepType::OpenShop);
    Frame();
    EXPECT_TRUE(Views().IsActive(EnumView::OpenShopHint));
    // Start wires the button but no canvas, so one must have been found or added by the time the
    // step runs. Checked before it is used below.
    ASSERT_NE(button.canvas.Get(), nullptr);
    EXPECT_TRUE(button.canvas->overrideSorting);
    button.btn->onClick.Invoke();
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::SubscriptionOpenShop));
    // The tap has completed the step already; the hint closes and the canvas is lowered in this
    // frame.
    Frame();
    EXPECT_FALSE(Views().IsActive(EnumView::OpenShopHint));
    EXPECT_FALSE(button.canvas->overrideSorting);
}

TEST_F(WindowHints, TheMenuScrollEndsWithItsStepAndOtherwiseAfterItsPasses) {
    Start({}, TutorialSettings{});
    auto& logic = Find<Tutorial::Logic::ShopTutorialLogic>();
    Tutorial().SetStep(EnumTutorialStep::BuyBakeryMenu, EnumTutorialStepType::BuyBakeryMenu);
    Frames(2);
    EXPECT_TRUE(Views().IsActive(EnumView::BuyBakeryMenuHint));
    EXPECT_TRUE(logic.IsScrolling());
    // First half: the step is cancelled while the scroll is still under way.
    Tutorial().CancelStep();
    Frames(2);
    // Longer than the tenth of a second between two passes, so a routine asleep between them
    // wakes, finds its step gone and ends.
    Advance(0.2);
    Frames(10);
    EXPECT_FALSE(logic.IsScrolling());
    EXPECT_FALSE(Views().IsActive(EnumView::BuyBakeryMenuHint));

    Tutorial().SetStep(EnumTutorialStep::BuyBakeryMenu, EnumTutorialStepType::BuyBakeryMenu);
    Frames(2);
    // Makes sure that the scroll has started; otherwise the loop below would end at once and the
    // check after it would prove nothing. The loop stops after 180 frames, about three seconds, so
    // a scroll without end fails the test instead of hanging it.
    EXPECT_TRUE(logic.IsScrolling());
    // Twenty passes a tenth of a second apart: over after some two seconds, though the step still runs.
    for (int i = 0; i < 3 * 60 && logic.IsScrolling(); ++i)
        Frame();
    EXPECT_FALSE(logic.IsScrolling());
    // The scroll has run out by itself: the step is still the current one, neither completed nor
    // cancelled.
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::BuyBakeryMenu);
}

TEST_F(WindowHints, TheStoveHintSaysWhetherMenusAreLeftAndOpensTheShopAtTheBoxes) {
    Start({}, TutorialSettings{});
    Tutorial().SetStep(EnumTutorialStep::BuyBakeryStove, EnumTutorialStepType::BuyBakeryStove);
    Frame();
    EXPECT_TRUE(Views().IsActive(EnumView::BuyBakeryStove));
    // The part is chosen when the step starts, before any tap, so the shop opens at the right
    // place however it is opened.
    EXPECT_EQ(Find<Shop::Logic::ShopFeature>().shopPartToOpen, Shop::Data::EnumShopPart::Boxes);
}

// --- astronomy ---

class AstronomyTutorial : public WindowHints {
public:
    // Raises the board change event by hand instead of switching boards, as the event is what the
    // tutorial listens to. The dialog is entered as complete first, because it is looked up at the
    // moment of the event.
    void Enter(bool afterDialog) {
        Start({}, TutorialSettings{});
        if (afterDialog)
            Find<Dialogs::DialogsFeature>().completeDialogs.push_back("a-06");
        Items().OnFieldChanged.Invoke(Items::Data::EnumField::Main, Items::Data::EnumField::Astronomy);
    }
};

TEST_F(AstronomyTutorial, EnteringTheBoardStartsItOnlyAfterItsDialog) {
    Enter(false);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
    Items().OnFieldChanged.Invoke(Items::Data::EnumField::Main, Items::Data::EnumField::Astronomy);
    // The dialog is now complete, but the board has to be entered again for that to be looked at,
    // hence the event below.
    Find<Dialogs::DialogsFeature>().completeDialogs.push_back("a-06");
    Items().OnFieldChanged.Invoke(Items::Data::EnumField::Main, Items::Data::EnumField::Astronomy);
    // Checked without a Frame in between: the step and its hint start inside the event.
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::OpenAstronomyUpgrades);
    EXPECT_TRUE(Views().IsActive(EnumView::OpenAstronomyUpgradesHint));
}

TEST_F(AstronomyTutorial, TheUpgradeScreenLeadsToTheUpgradeStepAndAnyUpgradeEndsItForGood) {
    Enter(true);
    // Opening the screen does everything at once: it completes the first step, makes the second
    // current and swaps the two hints.
    Views().SetActive(EnumView::AstronomyUpgrade, true);
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::OpenAstronomyUpgrades));
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::MakeAstronomyUpgrade);
    EXPECT_FALSE(Views().IsActive(EnumView::OpenAstronomyUpgradesHint));
    EXPECT_TRUE(Views().IsActive(EnumView::MakeAstronomyUpgradeHint));
    // An empty argument will do, since which upgrade was made does not matter.
    Find<Astronomy::AstronomyFeature>().OnUpgradeCompleted.Invoke({});
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::MakeAstronomyUpgrade));
    EXPECT_FALSE(Views().IsActive(EnumView::MakeAstronomyUpgradeHint));
    // Coming back to the board with both steps complete must not start the tutorial again.
    Items().OnFieldChanged.Invoke(Items::Data::EnumField::Main, Items::Data::EnumField::Astronomy);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::None);
}

TEST_F(AstronomyTutorial, TheDialogStepCompletedStartsIt) {
    Start({}, TutorialSettings{});
    // The second way in: no board change and no entry in completeDialogs, just the completed
    // dialog step.
    Tutorial().CompleteStep(EnumTutorialStep::AstronomyDialog06);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::OpenAstronomyUpgrades);
}

// --- subscription and solitaire ---

struct GateCase {
    const char* name;
    int32_t playerLevel;
    Quests::Data::EnumQuestState quest20;
    Quests::Data::EnumQuestState quest27;
    // Whether the subscription tutorial may still start. The test expects the subscription itself
    // to be unlocked in exactly the opposite case.
    bool open;
};

class SubscriptionGate : public WindowHints, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SubscriptionGate, ClosesPastLevelFiveOrOnceBothGateQuestsAreComplete) {
    const GateCase& c = GetParam();
    Start({}, TutorialSettings{});
    // Level and quest states are written straight into their features, so no case has to play its
    // way there.
    Find<Experience::ExperienceFeature>().playerLevel = c.playerLevel;
    Quests().QuestIdToData["20"] = {"20", c.quest20};
    Quests().QuestIdToData["27"] = {"27", c.quest27};
    auto& logic = Find<Tutorial::Logic::SubscriptionTutorialLogic>();
    // Asked before the quest window closes, as closing it can unlock the subscription.
    EXPECT_EQ(logic.IsSubscriptionTutorialCanBeStarted(), c.open);
    // A closed gate unlocks the subscription whenever the quest window closes.
    Views().SetActive(EnumView::Quests, false);
    EXPECT_EQ(Find<Subscription::SubscriptionFeature>().IsUnlocked(), !c.open);
}

// Each of the two conditions closes the gate alone: level 6 with no quest done, and level 3 with
// both quests done. With quest 20 complete and 27 still in progress at level 3 it stays open.
INSTANTIATE_TEST_SUITE_P(Cases, SubscriptionGate,
                         ::testing::Values(GateCase{"NewPlayer", 1, Quests::Data::EnumQuestState::None,
                                                    Quests::Data::EnumQuestState::None, true},
                                           GateCase{"LevelSix", 6, Quests::Data::EnumQuestState::None,
                                                    Quests::Data::EnumQuestState::None, false},
                                           GateCase{"OnlyTwentyComplete", 3, Quests::Data::EnumQuestState::Complete,
                                                    Quests::Data::EnumQuestState::InProgress, true},
                                           GateCase{"BothComplete", 3, Quests::Data::EnumQuestState::Complete,
                                                    Quests::Data::EnumQuestState::Complete, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowHints, AfterItsDialogClosingTheQuestsOpensTheSubscriptionAndClosingThatStartsTheShopStep) {
    Start({}, TutorialSettings{});
    // With this dialog complete, closing the quest window opens the subscription screen instead of
    // leaving the player on the board.
    Find<Dialogs::DialogsFeature>().completeDialogs.push_back("001-09");
    // The window was not opened before; the call that closes it is enough to set the chain going.
    Views().SetActive(EnumView::Quests, false);
    EXPECT_TRUE(Views().IsActive(EnumView::Subscription));
    // Closing the second window starts the shop step at once, so no frame is needed before the
    // checks.
    Views().SetActive(EnumView::Subscription, false);
    EXPECT_EQ(Tutorial().currentStep, EnumTutorialStep::SubscriptionOpenShop);
    EXPECT_EQ(Tutorial().currentStepType, EnumTutorialStepType::OpenShop);
}

// Declared ahead because the two classes need each other: ClockTiles points at the test, and the
// test adds ClockTiles to the scene. The bodies that look into the test follow after both classes.
class SolitaireHint;

// Stands in for the solitaire's board: the test's tiles show the clock, those marked shown turned to it.
class ClockTiles : public framework::SingleBehaviour, public Solitaire::ISolitaireTiles {
public:
    // Set right after the component is added, before anything can ask it for tiles.
    SolitaireHint* test = nullptr;

    std::vector<Solitaire::Refs::SolitaireCellRefs*> GetMatchingCells(ItemTypeAndLevel item) override;
    bool IsCellRotationCorrect(const Solitaire::Refs::SolitaireCellRefs& cell, ItemTypeAndLevel) override;
};

class SolitaireHint : public WindowHints {
public:
    // A board of `count` tiles that can show the clock, in columns 0, 3, 1, 4...; `shown` says which show it.
    void Arrange(int count) {
        // Must be assigned before Start, which copies it into the scene builder. The tiles do not
        // exist yet at that point; ClockTiles reads them through the test whenever it is asked.
        moreScene = [this](platform::Scene& scene) {
            scene.CreateRoot("ClockTiles")->AddComponent<ClockTiles>()->test = this;
        };
        Start({}, TutorialSettings{});
        platform::Scene& scene = engine.ActiveScene();
        for (int i = 0; i < count; ++i) {
            platform::GameObject* object = scene.CreateRoot("Tile" + std::to_string(i));
            auto* tile = object->AddComponent<Solitaire::Refs::SolitaireCellRefs>();
            // Whole-number halves: tile 1 gets 3 + 0 = 3, tile 2 gets 1 and tile 3 gets 3 + 1 = 4.
            // The first two tiles thus lie far enough apart to need different hands.
            tile->position = {i % 2 == 0 ? i / 2 : 3 + i / 2, 0};
            tile->canvas = object->AddComponent<platform::ui::Canvas>();
            tiles.push_back(tile);
        }
        // As long as tiles, so one index serves both lists.
        shown.assign(tiles.size(), false);
        auto& solitaire = Find<Solitaire::SolitaireFeature>();
        // The step runs before the board is reported as generated, because that report is what
        // makes the hint look for its tiles.
        Tutorial().SetStep(EnumTutorialStep::SubscriptionPlaySolitaire, EnumTutorialStepType::PlaySolitaire);
        solitaire.OnFieldGenerated.Invoke();
        // Time and frames for the hint to appear before the test looks at it.
        Advance(0.5);
        Frames(30);
    }
    // Marks the tile first and raises the event second: the listener asks IsCellRotationCorrect
    // during the event and would otherwise still be told no.
    void Turn(size_t i) {
        shown[i] = true;
        Find<Solitaire::SolitaireFeature>().OnCellRotated.Invoke(tiles[i]);
    }
    std::vector<Solitaire::Refs::SolitaireCellRefs*> tiles;
    std::vector<bool> shown;
};

// Answers for the clock of level 3 alone; a hint that asked for another item would get no tiles
// and fail the tests below.
std::vector<Solitaire::Refs::SolitaireCellRefs*> ClockTiles::GetMatchingCells(ItemTypeAndLevel item) {
    return item == ItemTypeAndLevel(EnumItemType::Clock, 3) ? test->tiles
                                                            : std::vector<Solitaire::Refs::SolitaireCellRefs*>{};
}

// Tells tiles apart by address, not by position, and ignores the item, since the test's tiles can
// show nothing but the clock. A cell that is not one of them counts as not turned.
bool ClockTiles::IsCellRotationCorrect(const Solitaire::Refs::SolitaireCellRefs& cell, ItemTypeAndLevel) {
    for (size_t i = 0; i < test->tiles.size(); ++i)
        if (test->tiles[i] == &cell)
            return static_cast<bool>(test->shown[i]);
    return false;
}

TEST_F(SolitaireHint, TheTwoHintedTilesTurnedRightCompleteThePlayStep) {
    // Three tiles match but the hint uses two, so the step has to complete with the last one still
    // unturned.
    Arrange(3);
    auto& logic = Find<Tutorial::Logic::SubscriptionTutorialLogic>();
    ASSERT_EQ(logic.HintItems().size(), 1u);
    EXPECT_TRUE(Views().IsActive(EnumView::SolitaireHint));
    EXPECT_TRUE(tiles[0]->canvas->overrideSorting);
    // Column 0: the hand on the right.
    EXPECT_TRUE(Tutorial().solitaire->handRight->ActiveSelf());
    EXPECT_FALSE(Tutorial().solitaire->handLeft->ActiveSelf());
    Turn(0);
    // The hint has moved on from tile 0 to tile 1, and the raised canvas and the hand move with
    // it.
    EXPECT_EQ(logic.HintCellId(), 1);
    EXPECT_FALSE(tiles[0]->canvas->overrideSorting);
    EXPECT_TRUE(tiles[1]->canvas->overrideSorting);
    // Column 3: the hand on the left.
    EXPECT_TRUE(Tutorial().solitaire->handLeft->ActiveSelf());
    // The second hinted tile is the last one needed; the step completes inside the event, with no
    // frame run.
    Turn(1);
    EXPECT_TRUE(Tutorial().IsComplete(EnumTutorialStep::SubscriptionPlaySolitaire));
    EXPECT_FALSE(Views().IsActive(EnumView::SolitaireHint));
}

TEST_F(SolitaireHint, FewerThanTwoMatchingTilesSkipThePlayHintAndSaySo) {
    // One tile is one too few for the hint, which needs two to point at.
    Arrange(1);
    EXPECT_FALSE(Views().IsActive(EnumView::SolitaireHint));
    EXPECT_FALSE(tiles[0]->canvas->overrideSorting);
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::SubscriptionPlaySolitaire));
    // Logged exactly once, although the step went on for many frames after the board was
    // generated.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "fewer than two tiles"), 1);
    // Turning the lone tile must not complete the step either, as no hint is watching it.
    Turn(0);
    EXPECT_FALSE(Tutorial().IsComplete(EnumTutorialStep::SubscriptionPlaySolitaire));
}

TEST_F(WindowHints, TheWaitForTheShopTileEndsWithItsStep) {
    Start({}, TutorialSettings{});
    auto& logic = Find<Tutorial::Logic::SubscriptionTutorialLogic>();
    // Starting this step makes the logic look for the subscription's tile in the shop and wait
    // until it shows.
    Tutorial().SetStep(EnumTutorialStep::SubscriptionPressPlay, EnumTutorialStepType::TapSubscription);
    Frames(2);
    // No shop window in this scene: the tile never shows.
    EXPECT_TRUE(logic.IsWaitingForTile());
    // The step itself has unlocked the subscription, without the quest window being closed as in
    // the gate test.
    EXPECT_TRUE(Find<Subscription::SubscriptionFeature>().IsUnlocked());
    // Nothing else could end the wait here, so the check below shows that it stops with its step.
    Tutorial().CancelStep();
    Frame();
    EXPECT_FALSE(logic.IsWaitingForTile());
}

} // namespace
} // namespace tutorialtest
