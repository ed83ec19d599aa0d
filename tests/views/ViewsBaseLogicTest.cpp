// The screen manager driven as the game drives it: requests through the facade, frames through the engine,
// the back key through the input queue.
#include "framework/GameFrameworkHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "views/ScreensTestSupport.h"

namespace screenstest {
namespace {

// Drives the screen manager through whole engine frames and compares what it reports with what the
// scene shows: active and waiting ids, opening and closing events, panel state and sibling order.
// Direct requests change the active list inside the call, whereas queued ones are taken up by a
// later pass, so tests of the queue allow up to five frames. Later tests change record flags and
// panels directly, or let templates create the screens on request.
constexpr std::initializer_list<EnumViewProperty> PopUp = {EnumViewProperty::HidesField,
                                                           EnumViewProperty::NeedFieldVisible};

// --- waiting screens ---------------------------------------------------------------------------------------

TEST_F(ScreensTest, WaitingPopUpsOpenHigherPriorityFirstAndTheOtherAfterItCloses) {
    // PopUp both hides the field and needs it visible, so an open one keeps the other in the queue
    // until it closes.
    Start([this](platform::Scene& scene) {
        AddScreen(scene, EnumView::Shop, 5, PopUp);
        AddScreen(scene, EnumView::Quests, 10, PopUp);
    });
    // Shop is queued first but has priority 5 against 10, so Quests coming up first is the work of
    // priority, not of arrival.
    Feature().AddWaiting(EnumView::Shop);
    Feature().AddWaiting(EnumView::Quests);

    const int first = FramesUntil([&] { return Feature().IsActive(EnumView::Quests); });
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 5);
    // Twenty frames leave room for several passes, so Shop is held back by the hidden field and
    // not by a pass that has yet to come.
    Frames(20);
    EXPECT_TRUE(Feature().IsWaiting(EnumView::Shop));
    EXPECT_FALSE(Feature().IsActive(EnumView::Shop));

    Feature().SetActive(EnumView::Quests, false);
    const int second = FramesUntil([&] { return Feature().IsActive(EnumView::Shop); });
    EXPECT_GE(second, 1);
    EXPECT_LE(second, 5);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Quests+", "Quests-", "Shop+"}));
}

TEST_F(ScreensTest, HigherPriorityOpensAtOnePassAndLowerAtTheNextWhenNeitherMindsTheField) {
    Start([this](platform::Scene& scene) {
        // Neither screen touches the field, so both could be open together; what keeps Shop back
        // for now is that a pass opens one waiting screen.
        AddScreen(scene, EnumView::Shop, 5);
        AddScreen(scene, EnumView::Quests, 10);
    });
    Feature().AddWaiting(EnumView::Shop);
    Feature().AddWaiting(EnumView::Quests);

    const int first = FramesUntil([&] { return Feature().IsActive(EnumView::Quests); });
    EXPECT_LE(first, 5);
    EXPECT_FALSE(Feature().IsActive(EnumView::Shop));
    const int second = FramesUntil([&] { return Feature().IsActive(EnumView::Shop); });
    EXPECT_GE(second, 1);
    EXPECT_LE(second, 5);
    EXPECT_EQ(Events(), (std::vector<std::string>{"Quests+", "Shop+"}));
}

TEST_F(ScreensTest, EqualPrioritiesOpenInOrderOfArrival) {
    Start([this](platform::Scene& scene) {
        // Records are made as Storage, Shop, Quests but queued as Shop, Quests, Storage, so with
        // priority 7 for all three the order of creation cannot pass for the order of arrival.
        AddScreen(scene, EnumView::Storage, 7, PopUp);
        AddScreen(scene, EnumView::Shop, 7, PopUp);
        AddScreen(scene, EnumView::Quests, 7, PopUp);
    });
    Feature().AddWaiting(EnumView::Shop);
    Feature().AddWaiting(EnumView::Quests);
    Feature().AddWaiting(EnumView::Storage);

    for (EnumView expected : {EnumView::Shop, EnumView::Quests, EnumView::Storage}) {
        ASSERT_LE(FramesUntil([&] { return Feature().IsActive(expected); }), 5);
        Feature().SetActive(expected, false);
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{"Shop+", "Shop-", "Quests+", "Quests-", "Storage+", "Storage-"}));
}

TEST_F(ScreensTest, ScreenThatNeedsTheFieldWaitsWhileAFieldHidingScreenIsOpen) {
    Start([this](platform::Scene& scene) {
        // The two halves of the field rule sit on separate screens here: Storage only hides the
        // field and LevelUp only needs it. Priority 50 against 1 does not lift the rule.
        AddScreen(scene, EnumView::Storage, 1, {EnumViewProperty::HidesField});
        AddScreen(scene, EnumView::LevelUp, 50, {EnumViewProperty::NeedFieldVisible});
    });
    Feature().SetActive(EnumView::Storage, true);
    EXPECT_FALSE(Feature().IsFieldVisible());
    Feature().AddWaiting(EnumView::LevelUp);

    Frames(30);
    EXPECT_TRUE(Feature().IsWaiting(EnumView::LevelUp));
    Feature().SetActive(EnumView::Storage, false);
    EXPECT_TRUE(Feature().IsFieldVisible());
    const int frames = FramesUntil([&] { return Feature().IsActive(EnumView::LevelUp); });
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 5);
}

TEST_F(ScreensTest, ActiveYieldingScreenClosesAtTheNextPassWhenAHigherPriorityScreenWaits) {
    Start([this](platform::Scene& scene) {
        // Priorities 1, 2 and 3 let two higher screens meet the yielding hint: Dialog at 3 carries
        // the property that spares lower screens, Storage at 2 does not, so rank alone does not
        // decide.
        AddScreen(scene, EnumView::OpenShopHint, 1, {EnumViewProperty::HideWhenHigherPriorityViewIsActiveOrWaiting});
        AddScreen(scene, EnumView::Storage, 2, {EnumViewProperty::HidesField});
        AddScreen(scene, EnumView::Dialog, 3, {EnumViewProperty::DontHideViewsWithLowerPriority});
    });
    Feature().SetActive(EnumView::OpenShopHint, true);
    Frames(6);
    Feature().AddWaiting(EnumView::Dialog);
    Frames(6);
    EXPECT_TRUE(Feature().IsActive(EnumView::OpenShopHint)) << "a screen that spares lower ones leaves it open";

    Feature().AddWaiting(EnumView::Storage);
    // Storage outranks the hint, 2 against 1, without sparing it. The count of at least 1 shows
    // that a pass closes the hint, not the queue request itself.
    const int frames = FramesUntil([&] { return !Feature().IsActive(EnumView::OpenShopHint); });
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 5);
}

TEST_F(ScreensTest, QueueingAnActiveScreenIsIgnoredAndClosingAWaitingOneKeepsItQueued) {
    Start([this](platform::Scene& scene) {
        AddScreen(scene, EnumView::Shop, 1);
        // Quests needs the field and Storage hides it, which pins Quests in the queue for as long
        // as the test wants; equal priorities keep rank out of it.
        AddScreen(scene, EnumView::Quests, 1, {EnumViewProperty::NeedFieldVisible});
        AddScreen(scene, EnumView::Storage, 1, {EnumViewProperty::HidesField});
    });
    Feature().SetActive(EnumView::Shop, true);
    Feature().AddWaiting(EnumView::Shop);
    EXPECT_FALSE(Feature().IsWaiting(EnumView::Shop));

    Feature().SetActive(EnumView::Storage, true);
    Feature().AddWaiting(EnumView::Quests);
    // Closing does not touch the queue: a screen that merely waits keeps its place and opens once
    // the field is visible.
    Feature().SetActive(EnumView::Quests, false);
    EXPECT_TRUE(Feature().IsWaiting(EnumView::Quests));
    Feature().SetActive(EnumView::Storage, false);
    EXPECT_LE(FramesUntil([&] { return Feature().IsActive(EnumView::Quests); }), 5);
}

TEST_F(ScreensTest, OnlyFieldActiveMeansNoScreenOrJustThatOne) {
    Start([this](platform::Scene& scene) {
        AddScreen(scene, EnumView::Shop, 1);
        AddScreen(scene, EnumView::Quests, 1);
    });
    // With no screen open the answer is true even for Storage, which has no record in this scene.
    EXPECT_TRUE(Feature().IsOnlyFieldActive(EnumView::Storage));
    Feature().SetActive(EnumView::Shop, true);
    EXPECT_TRUE(Feature().IsOnlyFieldActive(EnumView::Shop));
    EXPECT_FALSE(Feature().IsOnlyFieldActive(EnumView::Quests));
    Feature().SetActive(EnumView::Quests, true);
    EXPECT_FALSE(Feature().IsOnlyFieldActive(EnumView::Shop));
}

// --- drawing order ---------------------------------------------------------------------------------------

// Screens on one canvas are drawn in tree order; the one opened last must be in front, whatever order the
// builders made them in: a dialog started from the quests window comes up over it, not behind its shade, and
// the quests window that opens again to show the dialog's new quest stays under the dialog.
TEST_F(ScreensTest, ScreenOpenedLastIsDrawnInFrontOfTheOpenOnes) {
    // Dialog is made first, so by tree order alone it would be drawn behind the other two; opening
    // has to move it.
    Start([this](platform::Scene& scene) {
        AddScreen(scene, EnumView::Dialog, 40, PopUp);
        AddScreen(scene, EnumView::Quests, 10);
        AddScreen(scene, EnumView::Shop, 20);
    });
    // Sibling indices can be compared because the screens share one parent; the higher index is
    // drawn later.
    const auto drawnAfter = [this](EnumView front, EnumView back) {
        return Feature().ToRefs(front)->GetGameObject().SiblingIndex() >
               Feature().ToRefs(back)->GetGameObject().SiblingIndex();
    };
    Feature().SetActive(EnumView::Quests, true);
    Feature().AddWaiting(EnumView::Dialog);
    ASSERT_LE(FramesUntil([&] { return Feature().IsActive(EnumView::Dialog); }), 5);
    EXPECT_TRUE(drawnAfter(EnumView::Dialog, EnumView::Quests));

    // Closed and opened again, a screen comes back in front of the one opened meanwhile.
    Feature().SetActive(EnumView::Dialog, false);
    // Shop comes up over Quests, then Quests is closed and reopened over Shop. Dialog, closed
    // before all that, ends at the back: Dialog, Shop, Quests from back to front.
    Feature().SetActive(EnumView::Shop, true);
    Frame();
    Feature().SetActive(EnumView::Quests, false);
    Frame();
    Feature().SetActive(EnumView::Quests, true);
    Frame();
    EXPECT_TRUE(drawnAfter(EnumView::Quests, EnumView::Shop));
    EXPECT_TRUE(drawnAfter(EnumView::Shop, EnumView::Dialog));

    // A window that leaves the board in sight, opened while a dialog hides it, stays under the dialog.
    Feature().SetActive(EnumView::Dialog, true);
    // Dialog has just moved to the front, giving Shop, Quests, Dialog. Quests lacks HidesField
    // while Dialog has it, so reopening Quests places it over Shop but below Dialog; the last one
    // opened is not always frontmost.
    Feature().SetActive(EnumView::Quests, false);
    Frame();
    Feature().SetActive(EnumView::Quests, true);
    Frame();
    EXPECT_TRUE(drawnAfter(EnumView::Dialog, EnumView::Quests));
    EXPECT_TRUE(drawnAfter(EnumView::Quests, EnumView::Shop));
}

// --- the back key ------------------------------------------------------------------------------------------

TEST_F(ScreensTest, BackKeyClosesTheMostRecentScreenThatAllowsIt) {
    Start([this](platform::Scene& scene) {
        AddScreen(scene, EnumView::Shop, 1, {EnumViewProperty::BackBtnEnabled});
        AddScreen(scene, EnumView::Quests, 1, {EnumViewProperty::BackBtnEnabled});
    });
    Feature().SetActive(EnumView::Shop, true);
    Feature().SetActive(EnumView::Quests, true);
    Frame();
    ASSERT_TRUE(Feature().ToRefs(EnumView::Quests)->GetGameObject().ActiveSelf());

    // The key waits in the input queue until the next frame handles it. One press closes one
    // screen: Shop also allows the back key and stays open.
    engine.GetInput().QueueKeyDown(platform::KeyCode::Escape);
    Frame();
    EXPECT_FALSE(Feature().IsActive(EnumView::Quests));
    EXPECT_TRUE(Feature().IsActive(EnumView::Shop));
    EXPECT_FALSE(Feature().ToRefs(EnumView::Quests)->GetGameObject().ActiveSelf()) << "its panel was hidden";
}

TEST(ViewsBackKey, LeavesScreensOpenWhereTheyDoNotAllowIt) {
    struct Case {
        const char* what;
        std::vector<EnumViewProperty> properties;
        bool customHandler;
        bool tutorialStep;
        int customCalls;
    };
    // Two rows would close the screen if one condition were ignored. With both back-key properties
    // the custom one wins, so the handler runs once and the screen stays; with a tutorial step
    // running, plain BackBtnEnabled is not enough and the handler gets 0 calls.
    const std::vector<Case> cases = {
        {"no back-key property", {}, false, false, 0},
        {"custom back key with a handler",
         {EnumViewProperty::BackBtnEnabled, EnumViewProperty::CustomBackBtnEnabled},
         true,
         false,
         1},
        {"custom back key without a handler", {EnumViewProperty::CustomBackBtnEnabled}, false, false, 0},
        {"a tutorial step running", {EnumViewProperty::BackBtnEnabled}, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        platform::Engine run;
        framework::GameFrameworkHandler::Initialize(run);
        run.RegisterScene("Game", [&](platform::Scene& scene) {
            platform::GameObject* views = scene.CreateRoot("Views");
            views->AddComponent<Views::ViewsFeature>();
            views->AddComponent<Views::Logic::ViewsBaseLogic>();
            auto* record = scene.CreateRoot("Shop", false)->AddComponent<Views::ViewRefs>();
            record->type = EnumView::Shop;
            record->settings = Views::Data::ViewSettings{EnumView::Shop, 1, c.properties};
            record->views.emplace_back(record->GetGameObject().AddComponent<Views::View>());
        });
        run.LoadScene("Game");
        auto frame = [&run] {
            run.Tick(1.0 / 60);
            run.Pool().WaitIdle();
        };
        frame();
        frame();
        auto* feature = run.FindObjectOfType<Views::ViewsFeature>(true);
        auto* logic = run.FindObjectOfType<Views::Logic::ViewsBaseLogic>(true);
        logic->tutorialStepRunning = [&c] { return c.tutorialStep; };
        int customCalls = 0;
        // Declared outside the branch so that the connection object lives through the key press;
        // it stays empty when the case has no handler.
        framework::Connection custom;
        if (c.customHandler)
            custom = feature->OnCustomBackButton.Subscribe([&](EnumView view) {
                EXPECT_EQ(view, EnumView::Shop);
                ++customCalls;
            });
        feature->SetActive(EnumView::Shop, true);
        frame();

        run.GetInput().QueueKeyDown(platform::KeyCode::Escape);
        frame();
        frame();
        EXPECT_TRUE(feature->IsActive(EnumView::Shop));
        EXPECT_TRUE(run.FindByPath("Shop")->ActiveSelf());
        EXPECT_EQ(customCalls, c.customCalls);
    }
}

// --- records, buttons and request flags --------------------------------------------------------------------

TEST_F(ScreensTest, OpenButtonTogglesTheFlagAndTheNextReconciliationFollowsIt) {
    platform::ui::Button* open = nullptr;
    Start([&](platform::Scene& scene) {
        Views::ViewRefs& record = AddScreen(scene, EnumView::Storage, 1);
        open = scene.CreateRoot("InventoryButton")->AddComponent<platform::ui::Button>();
        record.openBtns.emplace_back(open);
    });
    // The click only flips the record's flag; the list and the panel change when the next frame
    // follows it.
    open->onClick.Invoke();
    Frame();
    EXPECT_TRUE(Feature().IsActive(EnumView::Storage));
    EXPECT_TRUE(engine.FindByPath("Screens/Storage")->ActiveSelf());

    open->onClick.Invoke();
    Frame();
    EXPECT_FALSE(Feature().IsActive(EnumView::Storage));
    EXPECT_FALSE(engine.FindByPath("Screens/Storage")->ActiveSelf());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Storage+", "Storage-"}));
}

TEST_F(ScreensTest, AfterQuietFramesTheReconciliationSeesEachChangeOfAFlagOrAPanel) {
    // Frames in which every record is in step change nothing; each change below, made after such frames, is
    // followed at the next frame.
    Views::ViewRefs* record = nullptr;
    Start([&](platform::Scene& scene) { record = &AddScreen(scene, EnumView::Storage, 1); });
    Views::View& panel = *record->FirstPanel();
    const auto shown = [&] { return panel.IsShowing() || panel.IsVisible(); };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool active; // in the manager's list and the panel shown
        // Everything announced since the start, not just by this row, because the event list is
        // not cleared between rows.
        std::vector<std::string> events;
    };
    // The rows build on each other and must keep their order. The flag decides: a panel hidden
    // while the flag is set is shown again, and one shown while the flag is clear is hidden, both
    // without a new event. A request through the manager sets the flag too, so clearing it closes
    // the screen a second time.
    const Case cases[] = {
        {"nothing", [] {}, false, {}},
        {"the flag set", [&] { record->isActive = true; }, true, {"Storage+"}},
        {"the open panel hidden from outside", [&] { panel.Hide(); }, true, {"Storage+"}},
        {"the flag cleared", [&] { record->isActive = false; }, false, {"Storage+", "Storage-"}},
        {"the closed panel shown from outside", [&] { panel.Show(); }, false, {"Storage+", "Storage-"}},
        {"opened through the manager",
         [&] { Feature().SetActive(EnumView::Storage, true); },
         true,
         {"Storage+", "Storage-", "Storage+"}},
        {"the flag cleared again",
         [&] { record->isActive = false; },
         false,
         {"Storage+", "Storage-", "Storage+", "Storage-"}},
    };
    for (const Case& c : cases) {
        Frames(3);
        c.change();
        Frame();
        EXPECT_EQ(Feature().IsActive(EnumView::Storage), c.active) << c.what;
        EXPECT_EQ(shown(), c.active) << c.what;
        EXPECT_EQ(record->isActive, c.active) << c.what;
        EXPECT_EQ(Events(), c.events) << c.what;
    }
}

TEST_F(ScreensTest, RecordWithoutPanelsOpensOnlyByRequestAndClosesWhenItsFlagIsCleared) {
    Views::ViewRefs* record = nullptr;
    Start([&](platform::Scene& scene) { record = &AddScreen(scene, EnumView::FieldCover, 1, {}, false); });
    record->isActive = true;
    Frames(3);
    EXPECT_FALSE(Feature().IsActive(EnumView::FieldCover));
    record->isActive = false;

    Feature().SetActive(EnumView::FieldCover, true);
    EXPECT_TRUE(record->GetGameObject().ActiveSelf());
    // Clearing the flag does close the screen, unlike setting it, which did nothing above; here
    // the record's own object is what gets switched off.
    record->isActive = false;
    Frame();
    EXPECT_FALSE(Feature().IsActive(EnumView::FieldCover));
    EXPECT_FALSE(record->GetGameObject().ActiveSelf());
}

TEST_F(ScreensTest, ScreenWithoutRecordStillEntersTheActiveList) {
    Start();
    // No record has this id, yet the request is listed and announced, so the active list holds ids
    // and does not depend on records.
    Feature().SetActive(EnumView::CollectingCollectables, true);
    EXPECT_TRUE(Feature().IsActive(EnumView::CollectingCollectables));
    EXPECT_FALSE(Feature().IsOnlyFieldActive(EnumView::Shop));
    EXPECT_EQ(Events(), (std::vector<std::string>{"CollectingCollectables+"}));
}

TEST_F(ScreensTest, RequestsDoNothingAndQueriesAnswerFalseWithoutTheLogic) {
    // Start is not called, so there is a facade but no manager behind it. IsOnlyFieldActive then
    // gives false, although with a manager and no open screen it gives true.
    platform::GameObject* object = engine.CreateGameObject("Views");
    auto* feature = object->AddComponent<Views::ViewsFeature>();
    feature->SetActive(EnumView::Shop, true);
    feature->AddWaiting(EnumView::Quests);
    EXPECT_FALSE(feature->IsActive(EnumView::Shop));
    EXPECT_FALSE(feature->IsActiveOrWaiting(EnumView::Quests));
    EXPECT_FALSE(feature->IsOnlyFieldActive(EnumView::Shop));
    EXPECT_EQ(feature->ToRefs(EnumView::Shop), nullptr);
}

// --- screens created on demand -----------------------------------------------------------------------------

class ViewsForLoadTest : public ScreensTest {
protected:
    // Registers a template for `type` that builds a screen record (with a panel) under the scene root
    // "Screens"; `during` runs inside the template, while the screen is being created.
    void AddTemplate(EnumView type, std::function<void()> during = {}, bool yieldsNothing = false) {
        Views::AddressableViewData entry;
        entry.typeView = type;
        entry.ParentForSpawn = engine.FindByPath("Screens");
        // The lambda outlives this call inside the facade's list, so the parameters are captured
        // by value; a reference would dangle.
        entry.Prefab = [this, type, during, yieldsNothing](platform::GameObject& parent) -> platform::GameObject* {
            ++created;
            if (during)
                during();
            if (yieldsNothing)
                return nullptr;
            // Made inactive, so that creating the screen does not show it; opening it is left to
            // the manager.
            platform::GameObject* object = parent.CreateChild("Spawned", false);
            auto* record = object->AddComponent<Views::ViewRefs>();
            record->type = type;
            record->settings = Views::Data::ViewSettings{type, 1, {EnumViewProperty::BackBtnEnabled}};
            record->views.emplace_back(object->AddComponent<Views::View>());
            return object;
        };
        Feature()._viewsForLoad.push_back(entry);
    }

    int created = 0;
};

TEST_F(ViewsForLoadTest, RequestedScreenIsCreatedOnceFromItsTemplateAndOpened) {
    Start();
    std::vector<EnumView> spawned;
    auto connection = Feature().OnSpawnOnScene.Subscribe([&](EnumView view, Views::ViewRefs* record) {
        spawned.push_back(view);
        EXPECT_NE(record, nullptr);
    });
    AddTemplate(EnumView::Shop);

    Feature().SetActive(EnumView::Shop, true);
    Frame();
    EXPECT_TRUE(Feature().IsActive(EnumView::Shop));
    EXPECT_TRUE(engine.FindByPath("Screens/Spawned")->ActiveSelf());
    EXPECT_EQ(spawned, std::vector<EnumView>{EnumView::Shop});

    // Reopening uses the record already in the scene, so the template is not run a second time.
    Feature().SetActive(EnumView::Shop, false);
    Feature().SetActive(EnumView::Shop, true);
    EXPECT_EQ(created, 1);
}

TEST_F(ViewsForLoadTest, QueuedScreenIsCreatedSilentlyAndWaitsForItsTurn) {
    Start();
    AddTemplate(EnumView::Shop);
    Feature().AddWaiting(EnumView::Shop);
    EXPECT_TRUE(Feature().IsWaiting(EnumView::Shop));
    EXPECT_FALSE(engine.FindByPath("Screens/Spawned")->ActiveSelf());
    EXPECT_LE(FramesUntil([&] { return Feature().IsActive(EnumView::Shop); }), 5);
}

TEST_F(ViewsForLoadTest, CloseRequestArrivingWhileTheScreenIsCreatedIsCarriedOutAfterwards) {
    Start();
    // These requests arrive in the middle of the opening request, before the record exists. They
    // are held and carried out in order once it does: Shop opens, closes, then joins the queue,
    // which gives the events Shop+ and Shop-.
    AddTemplate(EnumView::Shop, [this] {
        Feature().SetActive(EnumView::Shop, false);
        Feature().AddWaiting(EnumView::Shop);
    });
    Feature().SetActive(EnumView::Shop, true);
    // One frame only, since a pass in a later frame could take Shop out of the queue and open it
    // again.
    Frame();
    EXPECT_FALSE(Feature().IsActive(EnumView::Shop)) << "the later close request wins";
    EXPECT_TRUE(Feature().IsWaiting(EnumView::Shop)) << "and the queue request after it still counts";
    EXPECT_TRUE(Feature().LoadingOnSceneView().empty());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Shop+", "Shop-"}));
    EXPECT_EQ(created, 1);
}

TEST_F(ViewsForLoadTest, TemplateThatGivesNothingDropsTheRequestWithAnError) {
    Start();
    AddTemplate(EnumView::Shop, {}, true);
    // The request ends inside this call: the id is neither active nor left among the screens still
    // being created.
    Feature().SetActive(EnumView::Shop, true);
    EXPECT_FALSE(Feature().IsActive(EnumView::Shop));
    EXPECT_TRUE(Feature().LoadingOnSceneView().empty());
    EXPECT_TRUE(log.Has(platform::LogLevel::Error, "Shop could not be created"));
}

} // namespace
} // namespace screenstest
