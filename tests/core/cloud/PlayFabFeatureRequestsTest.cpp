// The cloud account's facade hands its requests (the start, the announced logics, the actions waiting for an
// attempt) to the logic bound on it: those made before any binds are kept in order and handed over when one
// does; with nothing bound once the facade has started, each request logs once and waits.
#include "core/cloud/IPlayFabInitializable.h"
#include "core/cloud/IPlayFabInitialization.h"
#include "core/cloud/PlayFabFeature.h"

#include "framework/DefaultBehaviour.h"
#include "framework/GameFrameworkHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using PlayFab::PlayFabFeature;
using PlayFab::PlayFabStatus;

// Stands for a logic that announces itself. It is a component, so that the engine can create and
// destroy it, and an initializable, so that the facade accepts it as a listener.
class AnnouncedLogic : public framework::DefaultBehaviour, public PlayFab::IPlayFabInitializable {
public:
    void Initialize() override {}
};

// Writes down every request it is handed; an action it is handed runs at once.
class RecordingStart : public PlayFab::IPlayFabInitialization {
public:
    // The name opens each entry, so that two recorders in one test can be told apart.
    explicit RecordingStart(std::string name) : _name(std::move(name)) {}

    void StartInitialization() override { heard.push_back(_name + ": start"); }
    void AddInitializationListener(PlayFab::IPlayFabInitializable&) override { heard.push_back(_name + ": logic"); }
    // The request is noted before its action runs, and the action runs inside the call. A test
    // therefore sees the effects of a kept action as soon as Bind returns.
    void InvokeAfterInitialize(const std::function<void()>& action) override {
        heard.push_back(_name + ": after initialisation");
        action();
    }
    void InvokeAfterInitializationAttempt(const std::function<void()>& action) override {
        heard.push_back(_name + ": after attempt");
        action();
    }
    // The status is written by its name: a recorder called "second" that is told Disabled notes
    // "second: ended Disabled".
    void AttemptEnded(PlayFabStatus status) override {
        heard.push_back(_name + ": ended " + std::string(Extensions::EnumName(status)));
    }

    std::vector<std::string> heard;

private:
    std::string _name;
};

// One row for each kind of request under test. `operation` is the name the facade's error uses,
// and `handedAs` is the word RecordingStart writes for the same request, so a change to either
// text has to be made here too.
struct Request {
    const char* operation;
    // The facade, the logic and the list are passed in rather than captured, because the table is
    // static and outlives the fixture of any single test.
    std::function<void(PlayFabFeature&, AnnouncedLogic&, std::vector<std::string>&)> ask;
    const char* handedAs;
};

// The order of the rows matters: one test expects the hand-over in this order, another picks
// InvokeAfterInitialize as row 2, and a third counts one error per row. Adding or moving a row
// means changing those numbers.
const std::vector<Request>& Requests() {
    static const std::vector<Request> requests = {
        {"Initialize", [](PlayFabFeature& f, AnnouncedLogic&, std::vector<std::string>&) { f.Initialize(true); },
         "start"},
        {"AddInitializationListener",
         [](PlayFabFeature& f, AnnouncedLogic& logic, std::vector<std::string>&) { f.AddInitializationListener(&logic); },
         "logic"},
        {"InvokeAfterInitialize",
         [](PlayFabFeature& f, AnnouncedLogic&, std::vector<std::string>& ran) {
             // The action holds the caller's list by reference and may run much later, inside a
             // Bind, so the list has to live until then.
             f.InvokeAfterInitialize([&ran] { ran.push_back("after initialisation"); });
         },
         "after initialisation"},
        {"InvokeAfterInitializationAttempt",
         [](PlayFabFeature& f, AnnouncedLogic&, std::vector<std::string>& ran) {
             f.InvokeAfterInitializationAttempt([&ran] { ran.push_back("after attempt"); });
         },
         "after attempt"},
    };
    return requests;
}

class PlayFabFeatureRequests : public ::testing::Test {
protected:
    // The framework is set up on the engine before any component is added. No frame runs here, so
    // a test begins with a facade that has not started; a test that needs it started calls Frames
    // first.
    PlayFabFeatureRequests() {
        framework::GameFrameworkHandler::Initialize(engine);
        platform::GameObject* object = engine.CreateGameObject("PlayFab");
        feature = object->AddComponent<PlayFabFeature>();
        logic = object->AddComponent<AnnouncedLogic>();
    }
    // Waiting for the pool after each tick lets background work finish before the next frame, so
    // the outcome does not depend on thread timing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(1.0 / 60);
            engine.Pool().WaitIdle();
        }
    }
    // Builds the full error text, for example "PlayFabFeature.Initialize: nothing on the scene
    // implements IPlayFabInitialization".
    static std::string Missing(const char* operation) {
        return std::string("PlayFabFeature.") + operation + ": nothing on the scene implements IPlayFabInitialization";
    }

    platform::Engine engine;
    // Both pointers are borrowed from the engine, which creates the components. After
    // DestroyImmediate the pointer to the logic must not be used again.
    PlayFabFeature* feature = nullptr;
    AnnouncedLogic* logic = nullptr;
};

TEST_F(PlayFabFeatureRequests, RequestsMadeBeforeABindAreKeptInOrderAndHandedOverOnceWithoutAnError) {
    platform::LogCapture log;
    std::vector<std::string> ran;
    for (const Request& request : Requests())
        request.ask(*feature, *logic, ran);
    EXPECT_TRUE(ran.empty()) << "nothing runs before a logic answers";
    // Initialize sets this status on the facade itself, before any logic has heard of the request.
    EXPECT_EQ(feature->Status(), PlayFabStatus::Initializing);

    RecordingStart first("first");
    feature->Bind(first);
    EXPECT_EQ(first.heard, (std::vector<std::string>{"first: start", "first: logic", "first: after initialisation",
                                                     "first: after attempt"}));
    EXPECT_EQ(ran, (std::vector<std::string>{"after initialisation", "after attempt"}));

    // A later bind replaces the first and finds nothing kept; an unbind by another leaves the bound one.
    RecordingStart second("second");
    feature->Bind(second);
    // `first` is no longer the bound logic, so this must not unbind `second`; otherwise the next
    // two calls would reach nobody.
    feature->Unbind(first);
    feature->InvokeAfterInitialize([&ran] { ran.push_back("later"); });
    feature->OnInitializationComplete(PlayFabStatus::Disabled);
    EXPECT_EQ(second.heard, (std::vector<std::string>{"second: after initialisation", "second: ended Disabled"}));
    // Still the four entries from its own bind: nothing made after the replacement reached it.
    EXPECT_EQ(first.heard.size(), 4u);
    EXPECT_EQ(ran.back(), "later");
    // The facade starts only in these frames. With a logic bound by then, its start has nothing to
    // report.
    Frames(2);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST_F(PlayFabFeatureRequests, UnansweredOnceStartedEachRequestLogsOnceAndWaitsForABind) {
    // Lets the facade start with nothing bound, before the log capture opens, so that the errors
    // counted below come from the requests.
    Frames(2);
    platform::LogCapture log;
    std::vector<std::string> ran;
    for (const Request& request : Requests()) {
        SCOPED_TRACE(request.operation);
        request.ask(*feature, *logic, ran);
        // The second ask must be kept like the first but must not log again.
        request.ask(*feature, *logic, ran);
        EXPECT_EQ(log.Count(platform::LogLevel::Error, Missing(request.operation)), 1) << "one error for two asks";
    }
    // Eight asks, two for each of the four rows, give four errors.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 4);
    EXPECT_TRUE(ran.empty()) << "no waiting action ran";
    EXPECT_EQ(feature->Status(), PlayFabStatus::Initializing) << "as Initialize set it; no attempt ended";

    RecordingStart late("late");
    feature->Bind(late);
    // Repeats are kept separately, not merged, so the list has eight entries: start, start, logic,
    // logic and so on.
    std::vector<std::string> expected;
    for (const Request& request : Requests())
        for (int twice = 0; twice < 2; ++twice)
            expected.push_back(std::string("late: ") + request.handedAs);
    EXPECT_EQ(late.heard, expected);
    EXPECT_EQ(ran, (std::vector<std::string>{"after initialisation", "after initialisation", "after attempt",
                                             "after attempt"}));
}

TEST_F(PlayFabFeatureRequests, KeptRequestsStillUnansweredWhenTheFacadeStartsAreReportedThen) {
    platform::LogCapture log;
    std::vector<std::string> ran;
    // Row 2 is InvokeAfterInitialize. It is asked twice to show that the report at the start is
    // also one error per operation, not one per request.
    Requests()[2].ask(*feature, *logic, ran);
    Requests()[2].ask(*feature, *logic, ran);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0) << "kept quietly while the object has not woken";
    Frames(2);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, Missing("InvokeAfterInitialize")), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST_F(PlayFabFeatureRequests, ALogicDestroyedWhileItsAnnouncementWasKeptIsNotHandedOver) {
    feature->AddInitializationListener(logic);
    // The destruction comes between the announcement and the bind. Bind hands a logic over by
    // reference, so a kept entry whose logic is gone has to be dropped first.
    engine.DestroyImmediate(logic);
    RecordingStart start("start");
    feature->Bind(start);
    EXPECT_TRUE(start.heard.empty());
}

} // namespace
