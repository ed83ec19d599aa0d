// The screen manager's facade with and without its manager: bound, every request reaches the manager with
// its arguments and every question gets the manager's answer; unbound (a scene without ViewsBaseLogic, a
// caller that outlives it), each request says once that nothing implements it and answers its safe value.
#include "views/ScreensTestSupport.h"

#include "framework/GameFrameworkHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include "support/HeadlessEngine.h"

#include <fmt/format.h>

#include <functional>
#include <set>

namespace screenstest {
namespace {

using platform::LogLevel;

// Tests the facade with no manager, with a recording one and with the real one. Unbound, a request
// must change nothing and log one error per operation, whose exact text is composed here so that
// each operation can be counted alone. Bound, requests are compared with the calls written down
// and answers with sets the test fills in. Destroying the real manager must bring the facade back
// to its unbound answers.
std::string MissingLine(const char* operation) {
    return std::string("ViewsFeature.") + operation + ": nothing on the scene implements IViewsScreens";
}

// Writes down every request and answers from its sets.
class RecordingScreens : public Views::IViewsScreens {
public:
    std::vector<std::string> calls;
    // Filled in by the test; requests do not touch them, so an answer shows what the manager says
    // and not what was requested before.
    std::set<EnumView> active, waiting, onlyField;
    Views::ViewRefs* record = nullptr;

    void SetActive(EnumView view, bool isActive) override {
        calls.push_back(fmt::format("SetActive {0} {1}", static_cast<int>(view), isActive));
    }
    void AddWaiting(EnumView view) override { calls.push_back(fmt::format("AddWaiting {0}", static_cast<int>(view))); }
    bool IsActive(EnumView view) const override { return active.count(view) > 0; }
    bool IsWaiting(EnumView view) const override { return waiting.count(view) > 0; }
    bool IsOnlyFieldActive(EnumView view) const override { return onlyField.count(view) > 0; }
    // Only Shop has a record, so a facade that passed on the wrong id would show up as a wrong
    // pointer.
    Views::ViewRefs* FirstRecord(EnumView view) const override { return view == EnumView::Shop ? record : nullptr; }
    void RegisterLateRecord(Views::ViewRefs& late) override {
        calls.push_back(fmt::format("RegisterLateRecord {0}", static_cast<int>(late.type)));
    }
};

// The facade and one inactive record, with no manager in the engine; a test that needs one binds
// it itself.
class ViewsFeatureAlone : public ::testing::Test {
protected:
    ViewsFeatureAlone() {
        framework::GameFrameworkHandler::Initialize(engine);
        feature = engine.CreateGameObject("Views")->AddComponent<Views::ViewsFeature>();
        record = engine.CreateGameObject("Shop", false)->AddComponent<Views::ViewRefs>();
        record->type = EnumView::Shop;
        for (int frame = 0; frame < 3; ++frame) {
            engine.Tick(1.0 / 60.0);
            engine.Pool().WaitIdle();
        }
    }

    // Declared before the engine, so it is destroyed after it and is still there while the engine
    // shuts down.
    platform::LogCapture log;
    platform::Engine engine{testsupport::HeadlessEngineOptions()};
    Views::ViewsFeature* feature = nullptr;
    Views::ViewRefs* record = nullptr;
};

TEST_F(ViewsFeatureAlone, EachRequestLogsOnceAndAnswersItsSafeValue) {
    int setActiveEvents = 0;
    framework::Connection onSetActive = feature->OnSetActive.Subscribe([&](EnumView, bool) { ++setActiveEvents; });
    struct Case {
        const char* operation;
        std::function<void()> ask;
    };
    const std::vector<Case> cases = {
        {"SetActive", [&] { feature->SetActive(EnumView::Shop, true); }},
        {"AddWaiting", [&] { feature->AddWaiting(EnumView::Shop); }},
        {"IsActive", [&] { EXPECT_FALSE(feature->IsActive(EnumView::Shop)); }},
        {"IsWaiting", [&] { EXPECT_FALSE(feature->IsWaiting(EnumView::Shop)); }},
        {"IsOnlyFieldActive", [&] { EXPECT_FALSE(feature->IsOnlyFieldActive(EnumView::Shop)); }},
        {"IsActiveOrWaiting", [&] { EXPECT_FALSE(feature->IsActiveOrWaiting(EnumView::Shop)); }},
        {"ToRefs", [&] { EXPECT_EQ(feature->ToRefs(EnumView::Shop), nullptr); }},
        {"AddNewView", [&] { feature->AddNewView(*record); }},
    };
    // Two rounds against an expected count of 1 show that the error is logged at the first call of
    // an operation and held back after it, separately for each name.
    for (int twice = 0; twice < 2; ++twice)
        for (const Case& c : cases)
            c.ask();
    EXPECT_FALSE(feature->ContainViewOnScene(EnumView::Shop));

    EXPECT_TRUE(feature->ActiveViews().empty());
    EXPECT_TRUE(feature->WaitingViews().empty());
    EXPECT_TRUE(feature->views.empty()) << "the late record was not taken in";
    EXPECT_EQ(setActiveEvents, 0);
    for (const Case& c : cases)
        EXPECT_EQ(log.Count(LogLevel::Error, MissingLine(c.operation)), 1) << c.operation;
}

TEST_F(ViewsFeatureAlone, ABoundManagerGetsEveryRequestAndAnswersEveryQuestionUntilItIsUnbound) {
    // The facade uses this object while it is bound, and the test unbinds it before it goes out of
    // scope.
    RecordingScreens screens;
    screens.record = record;
    feature->Bind(screens);

    feature->SetActive(EnumView::Shop, true);
    feature->AddWaiting(EnumView::Quests);
    feature->AddNewView(*record);
    EXPECT_EQ(screens.calls,
              (std::vector<std::string>{fmt::format("SetActive {0} true", static_cast<int>(EnumView::Shop)),
                                        fmt::format("AddWaiting {0}", static_cast<int>(EnumView::Quests)),
                                        fmt::format("RegisterLateRecord {0}", static_cast<int>(EnumView::Shop))}));

    struct Question {
        const char* what;
        std::set<EnumView> active, waiting, onlyField;
        bool isActive, isWaiting, isOnlyFieldActive, isActiveOrWaiting;
    };
    // Each row is asked about Shop only. In the waiting row Shop is in the waiting set alone,
    // giving false, true, false and, for active or waiting, true; the last row fills two sets with
    // other ids, and all four answers must stay false.
    const std::vector<Question> questions = {
        {"neither", {}, {}, {}, false, false, false, false},
        {"active", {EnumView::Shop}, {}, {}, true, false, false, true},
        {"waiting", {}, {EnumView::Shop}, {}, false, true, false, true},
        {"the only screen over the field", {EnumView::Shop}, {}, {EnumView::Shop}, true, false, true, true},
        {"another screen active", {EnumView::Quests}, {EnumView::Storage}, {}, false, false, false, false},
    };
    for (const Question& q : questions) {
        SCOPED_TRACE(q.what);
        screens.active = q.active;
        screens.waiting = q.waiting;
        screens.onlyField = q.onlyField;
        EXPECT_EQ(feature->IsActive(EnumView::Shop), q.isActive);
        EXPECT_EQ(feature->IsWaiting(EnumView::Shop), q.isWaiting);
        EXPECT_EQ(feature->IsOnlyFieldActive(EnumView::Shop), q.isOnlyFieldActive);
        EXPECT_EQ(feature->IsActiveOrWaiting(EnumView::Shop), q.isActiveOrWaiting);
    }
    EXPECT_EQ(feature->ToRefs(EnumView::Shop), record);
    EXPECT_EQ(feature->ToRefs(EnumView::Quests), nullptr);
    EXPECT_TRUE(feature->ContainViewOnScene(EnumView::Shop));

    // Another manager letting go does not unbind this one.
    RecordingScreens other;
    // Unbind has to compare managers, otherwise one that goes away late would cut off the one
    // bound after it.
    feature->Unbind(other);
    EXPECT_TRUE(feature->ContainViewOnScene(EnumView::Shop));
    EXPECT_EQ(log.Count(LogLevel::Error, "nothing on the scene implements IViewsScreens"), 0);

    feature->Unbind(screens);
    // The recorder would now answer true for Shop, so the false below comes from the facade
    // itself.
    screens.active = {EnumView::Shop};
    EXPECT_FALSE(feature->IsActive(EnumView::Shop));
    EXPECT_EQ(log.Count(LogLevel::Error, MissingLine("IsActive")), 1);
}

TEST_F(ScreensTest, TheManagerBindsWhenItWakesAndLetsGoWhenItIsDestroyed) {
    Views::ViewRefs* shop = nullptr;
    Start([&](platform::Scene& scene) { shop = &AddScreen(scene, EnumView::Shop, 1); });
    EXPECT_EQ(Feature().ToRefs(EnumView::Shop), shop);
    Feature().SetActive(EnumView::Shop, true);
    Frame();
    EXPECT_TRUE(Feature().IsActive(EnumView::Shop));
    EXPECT_EQ(log.Count(LogLevel::Error, "nothing on the scene implements IViewsScreens"), 0);

    // The facade is fetched before the manager goes; it is a component of its own and still
    // answers afterwards.
    Views::ViewsFeature& feature = Feature();
    engine.Destroy(&Logic());
    Frames(2);
    // Shop was open when the manager was destroyed, so false shows that the facade neither asks it
    // any more nor keeps a copy of its state.
    EXPECT_FALSE(feature.IsActive(EnumView::Shop));
    EXPECT_EQ(feature.ToRefs(EnumView::Shop), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, MissingLine("IsActive")), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, MissingLine("ToRefs")), 1);
}

} // namespace
} // namespace screenstest
